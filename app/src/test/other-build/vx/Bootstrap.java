package vx;

import android.content.Context;
import android.util.Log;
import dalvik.system.DexFile;

/** The class that the loader constructs first, if a class file has one. */
public class Bootstrap {
    public Bootstrap(Context context, DexFile file) {
        Log.i("OtherBuild", "Bootstrap " + context.getClass().getName() + " " + file.getClass().getName());
    }
}
