package com.e1c.mobile;

import android.app.Activity;
import android.os.Bundle;
import android.view.KeyEvent;
import android.view.WindowManager;
import android.widget.EditText;
import android.widget.LinearLayout;
import terminal.Terminal;

/** The host's activity: its own view, which has the focus, and a form with one input field. */
public class App extends Activity {
    public static App sActivity;

    @Override
    protected void onCreate(Bundle state) {
        super.onCreate(state);
        sActivity = this;
        UIView own = new UIView(this);
        own.setTag(Terminal.HOST_VIEW);
        EditText field = new EditText(this);
        field.setTag(Terminal.INPUT_FIELD);

        LinearLayout form = new LinearLayout(this);
        form.addView(own, 100, 100);
        form.addView(field, 100, 100);
        setContentView(form);
        own.requestFocus();
    }

    @Override
    public boolean onKeyDown(int keyCode, KeyEvent event) {
        Terminal.current().keysLeftToAndroid.add(keyCode);
        return true;
    }

    @Override
    public Object getSystemService(String name) {
        if (name.equals(WINDOW_SERVICE) && Terminal.current().refusesWindows) {
            throw new WindowManager.BadTokenException("Is your activity running?");
        }
        return super.getSystemService(name);
    }
}
