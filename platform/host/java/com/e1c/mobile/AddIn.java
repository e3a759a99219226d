package com.e1c.mobile;

import android.app.Activity;
import java.util.function.Consumer;
import terminal.Host;

/** Loads the driver's library as the host does, and drives it through its exports. */
public final class AddIn implements Host {
    private Consumer<String> events;

    @Override
    public void load(String hostLibrary, String driverLibrary, Consumer<String> listener) {
        events = listener;
        System.load(hostLibrary);
        takeNativeLog();
        System.load(driverLibrary);
        open(driverLibrary, App.sActivity);
    }

    @Override
    public native boolean init();

    @Override
    public native void destroy();

    @Override
    public native void openAndCloseSettings();

    @Override
    public native String call(String method, String... params);

    @Override
    public native byte[] takeNativeLog();

    private native void open(String driverLibrary, Activity activity);

    private void onEvent(String source, String name, String data) {
        events.accept((source.equals("TOVRIN") ? "" : source + " ") + name + ": " + data);
    }
}
