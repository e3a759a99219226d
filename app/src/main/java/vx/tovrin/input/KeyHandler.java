package vx.tovrin.input;

import android.content.Context;
import android.text.InputType;
import android.util.SparseArray;
import android.util.SparseBooleanArray;
import android.view.KeyEvent;
import android.widget.EditText;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;
import vx.tovrin.Logger;
import vx.tovrin.input.listeners.KeyHandlerListener;

/** The hidden view that holds the input focus and turns each press of a hardware key into one text. */
public class KeyHandler extends EditText {
    private static final String TAG = "TOVRINKeyHandler";

    private final KeyHandlerListener keyHandlerListener;
    /** Changed on the host's thread while the main thread reads it. */
    private final Map<Integer, String> customReplaceKeyMap = new ConcurrentHashMap<>();
    private final SparseArray<String> mandatoryReplaceKeyMap = new SparseArray<>();
    private final boolean changeVolumeByKey = true;
    /** By key code, since the presses of a quick typist overlap. */
    private final SparseBooleanArray onKeyDownHandled = new SparseBooleanArray();

    public KeyHandler(Context context, KeyHandlerListener listener) {
        super(context);
        keyHandlerListener = listener;
        // No on-screen keyboard while the catcher has the focus.
        setInputType(InputType.TYPE_NULL);
        fillMandatoryReplaceKeyMap();
    }

    public void addReplaceKey(int keyCode, String text) {
        Logger.d(TAG, "addReplaceKey: " + keyCode + " - " + text);
        customReplaceKeyMap.put(keyCode, text);
    }

    public void clearReplaceKeyMap() {
        Logger.d(TAG, "clearReplaceKeyMap:");
        customReplaceKeyMap.clear();
    }

    @Override
    protected void onAttachedToWindow() {
        super.onAttachedToWindow();
        requestFocus();
    }

    @Override
    public boolean onKeyDown(int keyCode, KeyEvent event) {
        Logger.d(TAG, "onKeyDown: keyCode: " + keyCode);
        if (isSystemKey(keyCode)) return super.onKeyDown(keyCode, event);

        onKeyDownHandled.put(keyCode, true);
        if (event.getRepeatCount() > 0) {
            Logger.d(TAG, "event count: " + event.getRepeatCount());
            return true;
        }
        return sendKeyText(keyCode) || super.onKeyDown(keyCode, event);
    }

    @Override
    public boolean onKeyUp(int keyCode, KeyEvent event) {
        Logger.d(TAG, "onKeyUp: keyCode: " + keyCode);
        if (isSystemKey(keyCode)) return super.onKeyUp(keyCode, event);

        if (onKeyDownHandled.get(keyCode)) {
            onKeyDownHandled.delete(keyCode);
            return true;
        }
        // The key went down while another view had the focus.
        return sendKeyText(keyCode) || super.onKeyUp(keyCode, event);
    }

    /** Answers whether that consumes the event. */
    private boolean sendKeyText(int keyCode) {
        String replacement = customReplaceKeyMap.get(keyCode);
        if (replacement == null) replacement = mandatoryReplaceKeyMap.get(keyCode);
        if (replacement != null) {
            Logger.d(TAG, "replace: keycode " + keyCode + " to " + replacement);
            keyHandlerListener.onKeyEvent(replacement);
            return true;
        }
        keyHandlerListener.onKeyEvent(keyCodeToString(keyCode));
        return !(changeVolumeByKey && isVolumeKey(keyCode));
    }

    private static String keyCodeToString(int keyCode) {
        String platformName = KeyEvent.keyCodeToString(keyCode);
        String name = platformName.replaceAll("(KEYCODE_|NUMPAD_|DPAD_)", "");
        Logger.d(TAG, "keyCodeToString:\n\tKeyEvent: " + platformName + "\n\tkeyCode: " + keyCode
                + "\n\tresKeyCode: " + name);
        return name;
    }

    private static boolean isSystemKey(int keyCode) {
        return keyCode == KeyEvent.KEYCODE_BACK || keyCode == KeyEvent.KEYCODE_HOME
                || keyCode == KeyEvent.KEYCODE_MENU;
    }

    private static boolean isVolumeKey(int keyCode) {
        return keyCode == KeyEvent.KEYCODE_VOLUME_DOWN || keyCode == KeyEvent.KEYCODE_VOLUME_UP
                || keyCode == KeyEvent.KEYCODE_VOLUME_MUTE;
    }

    private void fillMandatoryReplaceKeyMap() {
        mandatoryReplaceKeyMap.put(KeyEvent.KEYCODE_STAR, "*");
        mandatoryReplaceKeyMap.put(KeyEvent.KEYCODE_NUMPAD_MULTIPLY, "*");
        mandatoryReplaceKeyMap.put(KeyEvent.KEYCODE_AT, "@");
        mandatoryReplaceKeyMap.put(KeyEvent.KEYCODE_PLUS, "+");
        mandatoryReplaceKeyMap.put(KeyEvent.KEYCODE_NUMPAD_ADD, "+");
        mandatoryReplaceKeyMap.put(KeyEvent.KEYCODE_MINUS, "-");
        mandatoryReplaceKeyMap.put(KeyEvent.KEYCODE_NUMPAD_SUBTRACT, "-");
        mandatoryReplaceKeyMap.put(KeyEvent.KEYCODE_PERIOD, ".");
        mandatoryReplaceKeyMap.put(KeyEvent.KEYCODE_NUMPAD_DOT, ".");
        mandatoryReplaceKeyMap.put(KeyEvent.KEYCODE_POUND, "#");
        mandatoryReplaceKeyMap.put(KeyEvent.KEYCODE_SPACE, " ");
        mandatoryReplaceKeyMap.put(KeyEvent.KEYCODE_COMMA, ",");
        mandatoryReplaceKeyMap.put(KeyEvent.KEYCODE_NUMPAD_COMMA, ",");
        mandatoryReplaceKeyMap.put(KeyEvent.KEYCODE_NUMPAD_DIVIDE, "/");
        mandatoryReplaceKeyMap.put(KeyEvent.KEYCODE_SLASH, "/");
        // A colon on purpose: hosts rely on it.
        mandatoryReplaceKeyMap.put(KeyEvent.KEYCODE_SEMICOLON, ":");
    }
}
