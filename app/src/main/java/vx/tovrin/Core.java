package vx.tovrin;

import android.app.Activity;
import android.content.Context;
import android.os.Build;
import android.util.Base64;
import android.util.Log;
import java.nio.charset.StandardCharsets;
import vx.tovrin.agreement.AgreementDBHelper;
import vx.tovrin.agreement.AgreementDialog;
import vx.tovrin.agreement.AgreementListener;
import vx.tovrin.agreement.RestartAppDialog;
import vx.tovrin.input.devices.GeneralDevice;
import vx.tovrin.input.devices.MeferiDevice;
import vx.tovrin.input.devices.UrovoDevice;
import vx.tovrin.input.listeners.DeviceListener;

/**
 * The one object that the native component drives, by the names and signatures in CoreMethods.h.
 *
 * <p>The host's thread sends requests to the device while the main thread may replace it, so both hold
 * this object's lock. Scans and keys do not take it. The main thread raises no event while it holds it: the
 * host may keep an event waiting until a request of its own has returned.
 */
public class Core implements DeviceListener, AgreementListener {
    public static final String driverName = "TOVRIN";
    public static final String generalTag = "TOVRIN";

    private static final String TAG = "TOVRINCore";
    private static final String BRAND_MEFERI = "meferi";
    private static final String BRAND_UBX = "ubx";
    private static final String BRAND_UROVO = "urovo";
    private static final String logDir = "TOVRIN";
    private static final String logFileName = "TOVRIN";
    private static final long BASE64_PAUSE_MILLIS = 500;

    private static final String barcodeEventName = "Barcode";
    private static final String barcodeBase64EventName = "BarcodeBase64";
    private static final String keyboardEventName = "KeyPress";
    private static final String driverErrorEventName = "DriverError";

    // Hosts match these texts, misspellings included.
    private static final String inputDeviceNotInitedException = "Устройство ввода не инициализировано";
    private static final String agreementDBException = "Ошибка инициализации базы данных драйвера TOVRIN";
    private static final String agreementDialogException = "Ошибка запроса пользовательского соглашения";
    private static final String agreementNotAcceptedException = "Лицензионное соглашение не было принято. "
            + "Для работы с драйвером TOVRIN необходимо приянть лицензионное соглащение";

    enum Brand { MEFERI, UROVO, ANOTHER }

    private final Activity activity;
    private final Context activityContext;
    private final Context appContext;
    private final Brand deviceBrand;
    private final boolean AGREEMENT_MODE;
    private final boolean DATABASE_MODE;

    private volatile boolean encodeBarcodeToBase64;
    private volatile boolean inputDeviceLocked;
    private boolean agreementAccepted;
    private GeneralDevice inputDevice;
    private AgreementDBHelper agreementDBHelper;
    private AgreementDialog agreementDialog;
    private RestartAppDialog restartAppDialog;

    public Core(Activity activity, Context context, boolean agreementMode) {
        this.activity = activity;
        activityContext = context;
        appContext = activity.getApplicationContext();
        startLogging();
        deviceBrand = checkBrand();
        AGREEMENT_MODE = DATABASE_MODE = agreementMode;

        if (DATABASE_MODE) {
            try {
                agreementDBHelper = new AgreementDBHelper(appContext);
            } catch (RuntimeException e) {
                reportDatabaseFailure(e);
                return;
            }
        }
        if (AGREEMENT_MODE) {
            String stored = agreementDBHelper.getValueByName(AgreementDBHelper.AGREEMENT_KEY);
            reportAgreement(AgreementDBHelper.AGREEMENT_ACCEPTED_VAL.equals(stored));
        }
        if (AGREEMENT_MODE && !agreementAccepted) {
            showAgreementDialog();
        } else {
            initDevice();
        }
    }

    private native void send_external_event(String name, String data);

    private native void update_agreement_status(boolean accepted);

    public synchronized void resetSettings() {
        Logger.resetSettings();
        startLogging();
        if (agreementAccepted) {
            initDevice();
        } else {
            raiseError(agreementNotAcceptedException);
        }
    }

    public boolean enableLoggerWriter() {
        Logger.d(TAG, "enableLoggerWriter: loggerFile: " + logFileName);
        return Logger.enableLogFile(appContext, logDir, logFileName);
    }

    public void disableLoggerWriter() {
        Logger.d(TAG, "disableLoggerWriter:");
        Logger.disableLogFile();
    }

    public String getLoggerFilePath() {
        String path = Logger.getLogFilePath();
        Logger.d(TAG, "getLoggerFilePath: " + path);
        return path;
    }

    public String getLoggerWriterDir() {
        return Logger.getLogDir(appContext, logDir);
    }

    public void setLoggerWriterLevel(int level) {
        Logger.d(TAG, "setLoggerWriterLevel: level: " + level);
        Logger.setLogWriterLevel(level);
    }

    public int getLoggerWriterLevel() {
        int level = Logger.getLogWriterLevel();
        Logger.d(TAG, "getLoggerWriterLevel: " + level);
        return level;
    }

    public synchronized boolean enableScanner() {
        Logger.d(TAG, "enableScanner:");
        return requireDevice() && inputDevice.enableScanner();
    }

    public synchronized void disableScanner() {
        Logger.d(TAG, "disableScanner:");
        if (requireDevice()) inputDevice.disableScanner();
    }

    public void enableBase64() {
        encodeBarcodeToBase64 = true;
    }

    public void disableBase64() {
        encodeBarcodeToBase64 = false;
    }

    public synchronized void enableKeyHandler() {
        Logger.d(TAG, "enableKeyHandler:");
        if (requireDevice()) inputDevice.enableKeyHandler();
    }

    public synchronized void disableKeyHandler() {
        Logger.d(TAG, "disableKeyHandler:");
        if (requireDevice()) inputDevice.disableKeyHandler();
    }

    public synchronized void setCustomIntentAction(String list) {
        Logger.d(TAG, "setCustomIntentAction: ");
        if (requireDevice()) inputDevice.setCustomIntentAction(list);
    }

    public synchronized void setCustomExtrasFlag(String list) {
        Logger.d(TAG, "setCustomExtrasFlag: ");
        if (requireDevice()) inputDevice.setCustomExtrasFlag(list);
    }

    public synchronized void addCustomKey(int keyCode, String text) {
        Logger.d(TAG, "addCustomKey: " + keyCode + " - " + text);
        if (requireDevice()) inputDevice.addCustomKey(keyCode, text);
    }

    public synchronized void clearCustomKey() {
        Logger.d(TAG, "clearCustomKey:");
        if (requireDevice()) inputDevice.clearCustomKey();
    }

    public synchronized String getIntentActions() {
        return requireDevice() ? inputDevice.getIntentActions() : "NULL";
    }

    public synchronized String getExtrasFlags() {
        return requireDevice() ? inputDevice.getExtrasFlags() : "NULL";
    }

    public void showAgreementDialog() {
        Logger.d(TAG, "showAgreementDialog: ");
        try {
            if (agreementDialog == null) makeDialogs();
            agreementDialog.showDialog();
        } catch (RuntimeException e) {
            Logger.d(TAG, "showUserAgreementDialog: showDialog():" + e);
            raiseError(agreementDialogException);
        }
    }

    @Override
    public void acceptAgreement() {
        Logger.d(TAG, "acceptAgreement");
        storeAgreement(AgreementDBHelper.AGREEMENT_ACCEPTED_VAL);
        synchronized (this) {
            // The gate opens here, but the host's first request waits for the lock and so finds the device.
            reportAgreement(true);
            inputDeviceLocked = false;
            initDevice();
        }
        restartAppDialog.showDialog();
    }

    @Override
    public void rejectAgreement() {
        Logger.d(TAG, "rejectAgreement");
        storeAgreement(AgreementDBHelper.AGREEMENT_REJECTED_VAL);
        synchronized (this) {
            reportAgreement(false);
            inputDeviceLocked = true;
            releaseDevice();
        }
        raiseError(agreementNotAcceptedException);
    }

    @Override
    public void onBarcode(String barcode) {
        Logger.i(TAG, "onBarcode: " + barcode);
        sendBarcodeInExternalEvent(barcode);
    }

    @Override
    public void onKeyEvent(String key) {
        Logger.i(TAG, "onKeyEvent: " + key);
        if (!inputDeviceLocked) send_external_event(keyboardEventName, key);
    }

    private void sendBarcodeInExternalEvent(String barcode) {
        send_external_event(barcodeEventName, barcode);
        if (!encodeBarcodeToBase64) return;
        try {
            Thread.sleep(BASE64_PAUSE_MILLIS);
            String encoded = Base64.encodeToString(barcode.getBytes(StandardCharsets.UTF_8), Base64.NO_WRAP);
            send_external_event(barcodeBase64EventName, encoded);
            Logger.d(TAG, "barcodeBase64: " + encoded);
        } catch (InterruptedException e) {
            Logger.e(TAG, "Thread Interrupted: ", e);
        } catch (RuntimeException e) {
            Logger.e(TAG, "sendBarcodeInExternalEvent: ", e);
        }
    }

    private void startLogging() {
        Logger.enableAllLogLevels(true);
        setLoggerWriterLevel(Log.DEBUG);
    }

    private static Brand checkBrand() {
        Logger.d(TAG, "checkBrand: ");
        Logger.i(TAG, "BRAND: " + Build.BRAND + "\nMANUFACTURER: " + Build.MANUFACTURER + "\nMODEL: " + Build.MODEL);
        Brand brand = isMadeBy(BRAND_MEFERI) ? Brand.MEFERI
                : isMadeBy(BRAND_UBX) || isMadeBy(BRAND_UROVO) ? Brand.UROVO
                : Brand.ANOTHER;
        Logger.d(TAG, "checkBrand: " + brand);
        return brand;
    }

    private static boolean isMadeBy(String maker) {
        return maker.equalsIgnoreCase(Build.BRAND) || maker.equalsIgnoreCase(Build.MANUFACTURER);
    }

    private void initDevice() {
        releaseDevice();
        switch (deviceBrand) {
            case UROVO:
                inputDevice = UrovoDevice.forModel(Build.MODEL, this, activityContext, activity);
                Logger.i(TAG, "Urovo device inited");
                break;
            case MEFERI:
                inputDevice = MeferiDevice.forModel(Build.MODEL, this, activityContext, activity);
                Logger.i(TAG, "Meferi device inited");
                break;
            default:
                Logger.i(TAG, "Default (Another) device inited");
        }
    }

    private void releaseDevice() {
        if (inputDevice == null) return;
        inputDevice.disableScanner();
        inputDevice.disableKeyHandler();
        inputDevice = null;
    }

    private boolean requireDevice() {
        if (inputDevice == null) raiseError(inputDeviceNotInitedException);
        return inputDevice != null;
    }

    private void makeDialogs() {
        Runnable reportFailure = new Runnable() {
            @Override
            public void run() {
                raiseError(agreementDialogException);
            }
        };
        restartAppDialog = new RestartAppDialog(activity, activityContext);
        restartAppDialog.setFailureListener(reportFailure);
        agreementDialog = new AgreementDialog(activity, activityContext, this);
        agreementDialog.setFailureListener(reportFailure);
    }

    /** An answer that cannot be stored still holds for the running process. */
    private void storeAgreement(String answer) {
        if (agreementDBHelper == null) return;
        try {
            agreementDBHelper.updateValueByName(AgreementDBHelper.AGREEMENT_KEY, answer);
        } catch (RuntimeException e) {
            reportDatabaseFailure(e);
        }
    }

    private void reportAgreement(boolean accepted) {
        agreementAccepted = accepted;
        update_agreement_status(accepted);
    }

    private void reportDatabaseFailure(RuntimeException e) {
        Logger.e(TAG, "AgreementDBHelper EXCEPTION", e);
        raiseError(agreementDBException);
    }

    private void raiseError(String text) {
        send_external_event(driverErrorEventName, text);
    }
}
