package vx.tovrin.input.devices;

import android.app.Activity;
import android.content.Context;
import com.meferi.sdk.ScanManager;
import java.util.Set;
import vx.tovrin.Logger;
import vx.tovrin.input.listeners.DeviceListener;

/** A Meferi terminal. */
public class MeferiDevice extends GeneralDevice {
    private static final String TAG = "TOVRINMeferiDevice";
    private static final String meferiScanActionDef = "android.intent.action.MEF_ACTION";
    private static final String meferiScanExtrasDef = "data";
    private static final int ACTION_CONFIG = 0;
    private static final int EXTRA_CONFIG = 1;
    private static final int BROADCAST_OUTPUT = 2;
    private static final String[][] NO_KEYS = {};

    private final String[][] keyNames;
    private ScanManager scanManager;

    private final ScannerSwitch scannerSwitch = new ScannerSwitch() {
        @Override
        boolean isOn() throws Exception {
            return scanManager.getScanEnable();
        }

        @Override
        void setOn(boolean on) throws Exception {
            scanManager.setScanEnable(on);
        }

        @Override
        int outputMode() throws Exception {
            return scanManager.getScanResultOutputMode();
        }

        @Override
        void setOutputMode(int mode) throws Exception {
            scanManager.setScanResultOutputMode(mode);
        }
    };

    public static MeferiDevice forModel(String model, DeviceListener listener, Context context, Activity activity) {
        switch (model) {
            case "ME61": return new ME61(listener, context, activity);
            case "ME65": return new ME65(listener, context, activity);
            case "ME74": return new ME74(listener, context, activity);
            case "ME40K": return new ME40K(listener, context, activity);
            case "ME30K": return new ME30K(listener, context, activity);
            case "ME10": return new ME10(listener, context, activity);
            case "MC45": return new MC45(listener, context, activity);
            default: return new MeferiDevice(listener, context, activity);
        }
    }

    public MeferiDevice(DeviceListener listener, Context context, Activity activity) {
        super(listener, context, activity);
        keyNames = NO_KEYS;
    }

    MeferiDevice(DeviceListener listener, Context context, Activity activity, String[][] modelKeys) {
        super(listener, context, activity);
        keyNames = modelKeys;
        Logger.d(TAG, "init " + MODEL);
    }

    @Override
    protected boolean initScanner() {
        try {
            scanManager = new ScanManager();
            Logger.d(TAG, "scanManager: true");
            addNames(scannerActions, meferiScanActionDef, ACTION_CONFIG, "Meferi: scanAction: ");
            addNames(scanExtras, meferiScanExtrasDef, EXTRA_CONFIG, "Meferi: barcodeLabel: ");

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
        if (keyNames == NO_KEYS) {
            super.processKeyEvent(key);
        } else {
            passKey(TAG, "onKeyEvent", rename(keyNames, key));
        }
    }

    /** Adds the maker's usual name and the one that this terminal is set to, if it has one. */
    private void addNames(Set<String> names, String usual, int config, String logLabel) throws Exception {
        names.add(usual);
        String configured = scanManager.getBroadcastConfig(config);
        if (configured != null) names.add(configured);
        Logger.d(TAG, logLabel + scanManager.getBroadcastConfig(config));
    }

    /** Has no scanner service to talk to: it broadcasts its scans without being told. */
    public static class ME10 extends MeferiDevice {
        private static final String MS300ScanActionDef = "android.intent.action.MEF_SR_ACTION";
        private static final String MS300ScanExtrasData = "data";
        private static final String MS300ScanExtrasRawData = "raw_data";

        public ME10(DeviceListener listener, Context context, Activity activity) {
            super(listener, context, activity, NO_KEYS);
            scannerActions.add(MS300ScanActionDef);
            scanExtras.add(MS300ScanExtrasData);
            scanExtras.add(MS300ScanExtrasRawData);
        }

        @Override
        protected boolean initScanner() {
            return true;
        }

        @Override
        protected boolean resetScanner() {
            return true;
        }

        @Override
        protected void processBarcode(String barcode) {
            passBarcode(MeferiDevice.TAG, barcode.replace("\n", "").replace("\r", ""));
        }

        @Override
        protected void processKeyEvent(String key) {
            passKey(MeferiDevice.TAG, "processKeyEvent", key);
        }
    }

    public static class ME30K extends MeferiDevice {
        public ME30K(DeviceListener listener, Context context, Activity activity) {
            super(listener, context, activity, new String[][] {
                {"380", "KEYBOARD_SWITCH"}, {"389", "SCAN_MED"}, {"390", "SCAN_LEFT"}, {"391", "SCAN_RIGHT"},
                {"397", "P1"}, {"398", "P2"},
            });
        }
    }

    public static class ME40K extends MeferiDevice {
        public ME40K(DeviceListener listener, Context context, Activity activity) {
            super(listener, context, activity, new String[][] {
                {"289", "SCAN_MED"}, {"290", "SCAN_LEFT"}, {"291", "SCAN_RIGHT"}, {"293", "PTT"},
                {"306", "KEYBOARD_SWITCH"},
            });
        }
    }

    public static class ME74 extends MeferiDevice {
        public ME74(DeviceListener listener, Context context, Activity activity) {
            super(listener, context, activity, new String[][] {
                {"306", "KEYBOARD_SWITCH"}, {"307", "FUNCTION"}, {"308", "PTT"}, {"350", "P1"},
                {"351", "P2"}, {"389", "SCAN_MED"}, {"390", "SCAN_LEFT"}, {"391", "SCAN_RIGHT"},
                {"392", "SCAN_ARM"}, {"YELLOW", "KEYBOARD_SWITCH"}, {"BLUE", "FUNCTION"},
                {"FUNCTION_KEY", "PTT"},
            });
        }
    }

    public static class ME61 extends MeferiDevice {
        public ME61(DeviceListener listener, Context context, Activity activity) {
            super(listener, context, activity, new String[][] {
                {"390", "SCAN_LEFT"}, {"391", "SCAN_RIGHT"}, {"393", "PTT"},
            });
        }
    }

    public static class ME65 extends MeferiDevice {
        public ME65(DeviceListener listener, Context context, Activity activity) {
            super(listener, context, activity, new String[][] {
                {"390", "SCAN_LEFT"}, {"391", "SCAN_RIGHT"},
            });
        }
    }

    public static class MC45 extends MeferiDevice {
        public MC45(DeviceListener listener, Context context, Activity activity) {
            super(listener, context, activity, NO_KEYS);
        }
    }
}
