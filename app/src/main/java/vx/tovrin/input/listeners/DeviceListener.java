package vx.tovrin.input.listeners;

/** Receives an input device's scans and keys, on the main thread. */
public interface DeviceListener {
    void onBarcode(String barcode);

    void onKeyEvent(String key);
}
