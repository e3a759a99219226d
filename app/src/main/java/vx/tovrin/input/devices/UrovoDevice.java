package vx.tovrin.input.devices;

import android.app.Activity;
import android.content.Context;
import android.device.ScanManager;
import vx.tovrin.Logger;
import vx.tovrin.input.listeners.DeviceListener;

/** A Urovo terminal. A model's key table replaces the brand's entirely. */
public class UrovoDevice extends GeneralDevice {
    private static final String TAG = "TOVRINUrovoDevice";
    private static final String urovoScanActionDef = "android.intent.ACTION_DECODE_DATA";
    private static final String urovoScanExtrasDef = "barcode_string";
    private static final int BROADCAST_OUTPUT = 0;
    private static final String[][] BRAND_KEYS = {
        {"515", "PTT"}, {"520", "SCAN"}, {"521", "SCAN"}, {"522", "SCAN"}, {"523", "SCAN"},
    };

    private final String[][] keyNames;
    private ScanManager scanManager;

    private final ScannerSwitch scannerSwitch = new ScannerSwitch() {
        @Override
        boolean isOn() {
            return scanManager.getScannerState();
        }

        @Override
        void setOn(boolean on) {
            if (on) {
                scanManager.openScanner();
            } else {
                scanManager.closeScanner();
            }
        }

        @Override
        int outputMode() {
            return scanManager.getOutputMode();
        }

        @Override
        void setOutputMode(int mode) {
            scanManager.switchOutputMode(mode);
        }
    };

    /** The first text that occurs anywhere in the model decides. */
    public static UrovoDevice forModel(String model, DeviceListener listener, Context context, Activity activity) {
        if (model.contains("DT50")) return new DT50(listener, context, activity);
        if (model.contains("DT66")) return new DT66(listener, context, activity);
        if (model.contains("DT40")) return new DT40(listener, context, activity);
        if (model.contains("RT40")) return new RT40(listener, context, activity);
        if (model.contains("DT30")) return new DT30(listener, context, activity);
        if (model.contains("9000")) return new I9000(listener, context, activity);
        if (model.contains("CT58")) return new CT58(listener, context, activity);
        if (model.contains("CT48")) return new CT48(listener, context, activity);
        // CT48 on purpose: the U2 class has no scanner.
        if (model.contains("U2")) return new CT48(listener, context, activity);
        return new UrovoDevice(listener, context, activity);
    }

    public UrovoDevice(DeviceListener listener, Context context, Activity activity) {
        super(listener, context, activity);
        keyNames = BRAND_KEYS;
    }

    UrovoDevice(DeviceListener listener, Context context, Activity activity, String[][] modelKeys) {
        super(listener, context, activity);
        keyNames = modelKeys;
        Logger.d(TAG, "init " + MODEL);
    }

    @Override
    protected boolean initScanner() {
        ScanManager manager = newScanManager();
        try {
            Logger.d(TAG, "scanManager: " + (manager != null));
            scannerActions.add(urovoScanActionDef);
            Logger.d(TAG, "Urovo: scanAction: " + urovoScanActionDef);
            scanExtras.add(urovoScanExtrasDef);
            Logger.d(TAG, "Urovo: barcodeLabel: " + urovoScanExtrasDef);
            if (manager == null) {
                // The manager of an earlier enable stays: it has the scanner to put back.
                Logger.w(TAG, "initScanner: scanManager is NULL");
                return false;
            }

            scanManager = manager;
            scannerSwitch.enable(BROADCAST_OUTPUT);
            return true;
        } catch (Exception | LinkageError e) {
            Logger.e(TAG, "initScanner: ", e);
            return false;
        }
    }

    @Override
    protected boolean resetScanner() {
        if (scanManager == null) {
            Logger.w(TAG, "scanManager is NULL");
            return false;
        }
        return scannerSwitch.restore(TAG);
    }

    @Override
    protected void processKeyEvent(String key) {
        passKey(TAG, "onKeyEvent", rename(keyNames, key));
    }

    private static ScanManager newScanManager() {
        try {
            Class.forName("android.device.ScanManager");
            Logger.d(TAG, "Urovo ScanManager: 1");
            ScanManager manager = new ScanManager();
            Logger.d(TAG, "scanManager: true");
            Logger.d(TAG, "Urovo ScanManager: 2");
            return manager;
        } catch (Exception | LinkageError e) {
            Logger.e(TAG, "Urovo ScanManager: 3", e);
            return null;
        }
    }

    public static class DT50 extends UrovoDevice {
        public DT50(DeviceListener listener, Context context, Activity activity) {
            super(listener, context, activity, new String[][] {
                {"515", "PTT"}, {"520", "SCAN_RIGHT"}, {"521", "SCAN_LEFT"}, {"523", "SCAN_ARM"},
            });
        }
    }

    public static class DT66 extends UrovoDevice {
        public DT66(DeviceListener listener, Context context, Activity activity) {
            super(listener, context, activity, new String[][] {
                {"515", "PTT"}, {"520", "SCAN_RIGHT"}, {"521", "SCAN_LEFT"},
            });
        }
    }

    public static class DT30 extends UrovoDevice {
        public DT30(DeviceListener listener, Context context, Activity activity) {
            super(listener, context, activity, new String[][] {
                {"512", "KEYBOARD_SWITCH"}, {"513", "FUNCTION"}, {"520", "SCAN_LEFT"}, {"521", "SCAN_RIGHT"},
                {"522", "SCAN_MED"}, {"NUMPAD_1", "P1"}, {"NUMPAD_2", "P2"},
            });
        }
    }

    public static class DT40 extends UrovoDevice {
        public DT40(DeviceListener listener, Context context, Activity activity) {
            super(listener, context, activity, new String[][] {
                {"512", "KEYBOARD_SWITCH"}, {"513", "FUNCTION"}, {"515", "PTT"}, {"520", "SCAN_RIGHT"},
                {"521", "SCAN_LEFT"}, {"522", "SCAN_MED"},
            });
        }
    }

    public static class RT40 extends UrovoDevice {
        public RT40(DeviceListener listener, Context context, Activity activity) {
            super(listener, context, activity, new String[][] {
                {"513", "KEYBOARD_SWITCH"}, {"514", "FUNCTION"}, {"515", "PTT"}, {"520", "SCAN_LEFT"},
                {"521", "SCAN_RIGHT"}, {"522", "SCAN_MED"}, {"523", "SCAN_ARM"},
            });
        }
    }

    public static class I9000 extends UrovoDevice {
        public I9000(DeviceListener listener, Context context, Activity activity) {
            super(listener, context, activity, new String[][] {
                {"513", "FUNCTION"}, {"514", "PTT"}, {"520", "SCAN_RIGHT"}, {"521", "SCAN_LEFT"},
                {"F8", "SCAN"},
            });
        }
    }

    public static class CT58 extends UrovoDevice {
        public CT58(DeviceListener listener, Context context, Activity activity) {
            super(listener, context, activity, new String[][] {
                {"520", "SCAN_RIGHT"}, {"521", "SCAN_LEFT"},
            });
        }
    }

    public static class CT48 extends UrovoDevice {
        public CT48(DeviceListener listener, Context context, Activity activity) {
            super(listener, context, activity, new String[][] {
                {"512", "KEYBOARD_SWITCH"}, {"513", "FUNCTION"}, {"520", "SCAN_RIGHT"}, {"521", "SCAN_LEFT"},
                {"522", "SCAN_MED"}, {"534", "P1"}, {"535", "P2"},
            });
        }
    }

    public static class U2 extends UrovoDevice {
        public U2(DeviceListener listener, Context context, Activity activity) {
            super(listener, context, activity, BRAND_KEYS);
        }

        @Override
        protected boolean initScanner() {
            return false;
        }

        @Override
        protected boolean resetScanner() {
            return false;
        }
    }
}
