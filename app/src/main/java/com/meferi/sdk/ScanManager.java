package com.meferi.sdk;

import android.os.IBinder;
import android.os.RemoteException;

/**
 * Our own client of a Meferi scanner service. Its service names and transactions are ours, not the
 * maker's: the build setting MEFERI_SDK_JAR puts the maker's client in its place.
 */
public class ScanManager {
    private final IScanManager scanner;
    private final IProfileManager profile;

    public ScanManager() throws ReflectiveOperationException {
        scanner = IScanManager.Stub.asInterface(connect("meferi_scan"));
        profile = IProfileManager.Stub.asInterface(connect("meferi_profile"));
    }

    /** Index 0: the action of the result broadcast. Index 1: the name of its extra. */
    public String getBroadcastConfig(int index) throws RemoteException {
        return profile.getBroadcastConfig(index);
    }

    public boolean getScanEnable() throws RemoteException {
        return scanner.getScanEnable();
    }

    public void setScanEnable(boolean enabled) throws RemoteException {
        scanner.setScanEnable(enabled);
    }

    public int getScanResultOutputMode() throws RemoteException {
        return profile.getScanResultOutputMode();
    }

    public void setScanResultOutputMode(int mode) throws RemoteException {
        profile.setScanResultOutputMode(mode);
    }

    // The registry of system services is not part of the public API.
    private static IBinder connect(String service) throws ReflectiveOperationException {
        Object binder = Class.forName("android.os.ServiceManager")
                .getMethod("getService", String.class)
                .invoke(null, service);
        if (binder == null) throw new IllegalStateException("No scanner service " + service);
        return (IBinder) binder;
    }
}
