package vx.tovrin.input.devices;

import vx.tovrin.Logger;

/** Turns a maker's scanner to broadcast output, and back to the state in which it was found. */
abstract class ScannerSwitch {
    // What the first enable found; null while there is nothing to put back.
    private Boolean lastEnableState;
    private Integer lastOutputMode;

    abstract boolean isOn() throws Exception;

    abstract void setOn(boolean on) throws Exception;

    abstract int outputMode() throws Exception;

    abstract void setOutputMode(int mode) throws Exception;

    final void enable(int broadcastMode) throws Exception {
        boolean on = isOn();
        if (lastEnableState == null) lastEnableState = on;
        setOn(true);
        int mode = outputMode();
        if (lastOutputMode == null) lastOutputMode = mode;
        setOutputMode(broadcastMode);
    }

    /** A failure is logged under {@code tag}, and leaves the state for the next try. */
    final boolean restore(String tag) {
        try {
            if (lastEnableState != null) setOn(lastEnableState);
            if (lastOutputMode != null) setOutputMode(lastOutputMode);
            lastEnableState = null;
            lastOutputMode = null;
            return true;
        } catch (Exception | LinkageError e) {
            Logger.e(tag, "disableScanner", e);
            return false;
        }
    }
}
