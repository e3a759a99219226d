package com.e1c.mobile;

import android.app.Activity;
import java.io.File;
import recording.Recorder;

/** The host's activity, as far as the native side looks at it. Its constructor is never run. */
public class App extends Activity {
    public static App sActivity;

    @Override
    public File getFilesDir() {
        return Recorder.filesFolder();
    }

    @Override
    public String toString() {
        return this == sActivity ? "sActivity" : "currentActivity";
    }
}
