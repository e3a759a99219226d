package com.meferi.sdk;

import android.util.Log;

/** Takes the place of the maker's client in a build with MEFERI_SDK_JAR. It needs no service. */
public class ScanManager {
    public String getBroadcastConfig(int index) { return null; }
    public boolean getScanEnable() { return false; }
    public void setScanEnable(boolean enabled) { Log.i("OtherBuild", "setScanEnable " + enabled); }
    public int getScanResultOutputMode() { return 0; }
    public void setScanResultOutputMode(int mode) {}
}
