package vx.tovrin.input.devices;

import android.annotation.TargetApi;
import android.app.Activity;
import android.content.BroadcastReceiver;
import android.content.Context;
import android.content.Intent;
import android.content.IntentFilter;
import android.os.Build;
import android.view.View;
import android.view.ViewTreeObserver;
import android.widget.FrameLayout;
import java.util.Arrays;
import java.util.HashSet;
import java.util.Set;
import java.util.concurrent.CopyOnWriteArraySet;
import vx.tovrin.Logger;
import vx.tovrin.input.KeyHandler;
import vx.tovrin.input.listeners.DeviceListener;
import vx.tovrin.input.listeners.KeyHandlerListener;

/**
 * Receives the scanner's broadcasts and keeps the key catcher in focus. What depends on maker and model
 * is left to {@link #initScanner}, {@link #resetScanner}, {@link #processBarcode} and
 * {@link #processKeyEvent}.
 *
 * <p>Requests come one at a time, from Core. The volatile fields are those that the main thread reads
 * meanwhile; nothing that runs there may throw, as that would end the host.
 */
public class GeneralDevice implements ViewTreeObserver.OnGlobalFocusChangeListener, KeyHandlerListener {
    private static final String TAG = "TOVRINGeneralDevice";
    private static final String HOST_VIEW = "com.e1c.mobile.UIView";
    private static final String scanActionDef = "android.intent.action.SCAN_ACTION";
    private static final String scanExtrasDef = "barcode";

    protected final String MODEL = Build.MODEL;
    protected final DeviceListener deviceListener;
    protected final Context activityContext;
    protected final Activity activity;

    protected volatile boolean scannerEnabled;
    protected volatile boolean keyHandlerEnabled;
    // A walk over these sees them whole, in the order in which the names were added.
    protected volatile Set<String> scannerActions = new CopyOnWriteArraySet<>();
    protected volatile Set<String> scanExtras = new CopyOnWriteArraySet<>();

    private boolean isReceiverRegistered;
    private Set<String> registeredActions;
    private FrameLayout content;
    private volatile KeyHandler keyHandler;

    private final BroadcastReceiver scannerReceiver = new BroadcastReceiver() {
        @Override
        public void onReceive(Context context, Intent intent) {
            try {
                receiveScan(intent);
            } catch (RuntimeException e) {
                // Any application can send extras that cannot be unpacked here.
                Logger.e(TAG, "onReceive: ", e);
            }
        }
    };

    public GeneralDevice(DeviceListener listener, Context activityContext, Activity activity) {
        deviceListener = listener;
        this.activityContext = activityContext;
        this.activity = activity;
        Logger.d(TAG, "<init> InputDevice: " + MODEL);
    }

    public boolean enableScanner() {
        Logger.d(TAG, "enableScanner: ");
        scannerEnabled = initScanner();
        if (scannerEnabled) registerScanReceiver();
        return scannerEnabled;
    }

    public void disableScanner() {
        Logger.d(TAG, "disableScanner: ");
        scannerEnabled = false;
        resetScanner();
        unregisterScanReceiver();
    }

    public void setCustomIntentAction(String list) {
        Logger.d(TAG, "setCustomIntentAction: " + list);
        scannerActions = parseList(list, scanActionDef);
        if (isReceiverRegistered) registerScanReceiver();
    }

    public void setCustomExtrasFlag(String list) {
        Logger.d(TAG, "setCustomExtrasFlag: " + list);
        scanExtras = parseList(list, scanExtrasDef);
    }

    public String getIntentActions() {
        return formatList(scannerActions);
    }

    public String getExtrasFlags() {
        return formatList(scanExtras);
    }

    public void enableKeyHandler() {
        keyHandlerEnabled = true;
        removeKeyHandler();
        initKeyHandler();
        content.getViewTreeObserver().addOnGlobalFocusChangeListener(this);
        postViewWork(content, keyHandler, true);
    }

    public void disableKeyHandler() {
        keyHandlerEnabled = false;
        removeKeyHandler();
    }

    public void addCustomKey(int keyCode, String text) {
        Logger.d(TAG, "addCustomKey: " + keyCode + " - " + text);
        if (keyHandler != null) keyHandler.addReplaceKey(keyCode, text);
    }

    public void clearCustomKey() {
        Logger.d(TAG, "clearCustomKey:");
        if (keyHandler != null) keyHandler.clearReplaceKeyMap();
    }

    @Override
    public void onKeyEvent(String key) {
        processKeyEvent(key);
    }

    /** Takes the focus back from the host's own view, but not from an input field or a dialog. */
    @Override
    public void onGlobalFocusChanged(View previous, View current) {
        Logger.d(TAG, "onGlobalFocusChanged:");
        Logger.d(TAG, "onGlobalFocusChanged: \n\tcur: " + (current != null));
        if (current != null) {
            if (!HOST_VIEW.equals(current.getClass().getName())) return;
            Logger.d(TAG, "onGlobalFocusChanged: \n\tcur name: " + HOST_VIEW);
        }
        keyHandler.requestFocus();
    }

    /** Switches the scanner to broadcast output and adds the maker's action and extra names. */
    protected boolean initScanner() {
        return false;
    }

    /** Puts the scanner back as {@link #initScanner} found it. */
    protected boolean resetScanner() {
        return false;
    }

    protected void processBarcode(String barcode) {
        passBarcode(TAG, barcode);
    }

    protected void processKeyEvent(String key) {
        passKey(TAG, "processKeyEvent", key);
    }

    protected final void passBarcode(String tag, String barcode) {
        if (scannerEnabled) {
            deviceListener.onBarcode(barcode);
        } else {
            Logger.e(tag, "processBarcode but scannerEnabled is false");
        }
    }

    protected final void passKey(String tag, String operation, String key) {
        if (keyHandlerEnabled) {
            deviceListener.onKeyEvent(key);
        } else {
            Logger.e(tag, operation + " but keyHandlerEnabled is false");
        }
    }

    /** Each row of {@code keyNames} is a key text and the name that is sent in its place. */
    protected static String rename(String[][] keyNames, String key) {
        for (String[] row : keyNames) {
            if (row[0].equals(key)) return row[1];
        }
        return key;
    }

    /** Leaves the receiver registered exactly once, for the current actions. */
    protected void registerScanReceiver() {
        if (isReceiverRegistered) {
            // Unregistering drops the scans that are on their way, so it is not done without need.
            if (registeredActions.equals(scannerActions)) return;
            unregisterScanReceiver();
        }
        IntentFilter filter = new IntentFilter();
        for (String action : scannerActions) {
            filter.addAction(action);
            Logger.d(TAG, "scannerActionsFilter.addAction: " + action);
        }
        if (Build.VERSION.SDK_INT >= Build.VERSION_CODES.TIRAMISU) {
            registerExported(filter);
        } else {
            activityContext.registerReceiver(scannerReceiver, filter);
        }
        registeredActions = new HashSet<>(scannerActions);
        isReceiverRegistered = true;
    }

    protected void unregisterScanReceiver() {
        try {
            activityContext.unregisterReceiver(scannerReceiver);
        } catch (RuntimeException e) {
            Logger.e(TAG, "unregisterScanReceiver: ", e);
        }
        isReceiverRegistered = false;
    }

    protected void initKeyHandler() {
        content = (FrameLayout) activity.findViewById(android.R.id.content);
        keyHandler = new KeyHandler(activityContext, this);
    }

    // The scanner service is another application.
    @TargetApi(Build.VERSION_CODES.TIRAMISU)
    private void registerExported(IntentFilter filter) {
        activityContext.registerReceiver(scannerReceiver, filter, Context.RECEIVER_EXPORTED);
    }

    private void receiveScan(Intent intent) {
        if (!scannerEnabled || !scannerActions.contains(intent.getAction())) return;
        for (String name : scanExtras) {
            CharSequence text = intent.getCharSequenceExtra(name);
            if (text != null) {
                processBarcode(text.toString());
                return;
            }
        }
    }

    private void removeKeyHandler() {
        if (content == null || keyHandler == null) return;
        content.getViewTreeObserver().removeOnGlobalFocusChangeListener(this);
        postViewWork(content, keyHandler, false);
    }

    private void postViewWork(final FrameLayout frame, final KeyHandler catcher, final boolean attach) {
        activity.runOnUiThread(new Runnable() {
            @Override
            public void run() {
                try {
                    if (!attach) {
                        frame.removeView(catcher);
                    } else if (keyHandlerEnabled && catcher == keyHandler) {
                        // Tested here since a removal asked for on the main thread overtakes posted work.
                        frame.addView(catcher, new FrameLayout.LayoutParams(1, 1));
                    }
                } catch (RuntimeException e) {
                    Logger.e(TAG, attach ? "enableKeyHandler: " : "disableKeyHandler: ", e);
                }
            }
        });
    }

    private static Set<String> parseList(String list, String defaultName) {
        Set<String> names = new CopyOnWriteArraySet<>(Arrays.asList(list.replace(" ", "").split(";")));
        if (names.isEmpty()) names.add(defaultName);
        return names;
    }

    private static String formatList(Set<String> names) {
        StringBuilder list = new StringBuilder();
        for (String name : names) list.append(name).append(';');
        return list.toString();
    }
}
