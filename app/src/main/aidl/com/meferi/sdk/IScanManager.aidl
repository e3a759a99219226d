package com.meferi.sdk;

/** The scanner's switch. */
interface IScanManager {
    boolean getScanEnable();
    void setScanEnable(boolean enabled);
}
