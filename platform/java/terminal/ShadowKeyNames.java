package terminal;

import android.view.KeyEvent;
import java.lang.reflect.Field;
import org.robolectric.annotation.Implementation;
import org.robolectric.annotation.Implements;
import org.robolectric.shadows.ShadowKeyEvent;

/** Android keeps the names of keys in native code, where Robolectric has none. */
@Implements(KeyEvent.class)
public class ShadowKeyNames extends ShadowKeyEvent {
    private static final String PREFIX = "KEYCODE_";

    @Implementation
    protected static String nativeKeyCodeToString(int keyCode) throws IllegalAccessException {
        for (Field constant : KeyEvent.class.getFields()) {
            if (constant.getName().startsWith(PREFIX) && constant.getInt(null) == keyCode) {
                return constant.getName().substring(PREFIX.length());
            }
        }
        return null;
    }
}
