package android.device;

/** What we call of the class that a Urovo terminal's system supplies. Never part of the class file. */
public class ScanManager {
    public native boolean getScannerState();

    public native boolean openScanner();

    public native boolean closeScanner();

    public native int getOutputMode();

    public native boolean switchOutputMode(int mode);
}
