package android.device;

import terminal.Scanner;
import terminal.Terminal;

/** What a Urovo terminal's system supplies. */
public class ScanManager {
    private final Scanner scanner = Terminal.current().scanner;

    public ScanManager() {
        // The class stays loaded when the service behind it goes away.
        if (scanner.interfaceMissing) throw new IllegalStateException("No scanner service");
    }

    public boolean getScannerState() {
        return scanner.isOn();
    }

    public boolean openScanner() {
        scanner.switchTo(true);
        return true;
    }

    public boolean closeScanner() {
        scanner.switchTo(false);
        return true;
    }

    public int getOutputMode() {
        return scanner.mode();
    }

    public boolean switchOutputMode(int mode) {
        scanner.setMode(mode);
        return true;
    }
}
