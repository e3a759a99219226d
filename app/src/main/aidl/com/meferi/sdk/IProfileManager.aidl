package com.meferi.sdk;

/** Where the scanner service sends its results. */
interface IProfileManager {
    String getBroadcastConfig(int index);
    int getScanResultOutputMode();
    void setScanResultOutputMode(int mode);
}
