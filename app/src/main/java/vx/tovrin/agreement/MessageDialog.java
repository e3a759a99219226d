package vx.tovrin.agreement;

import android.app.Activity;
import android.app.AlertDialog;
import android.content.Context;
import android.graphics.Color;
import android.graphics.Typeface;
import android.util.TypedValue;
import android.view.ContextThemeWrapper;
import android.view.Gravity;
import android.view.ViewGroup.LayoutParams;
import android.widget.LinearLayout;
import android.widget.TextView;
import vx.tovrin.Logger;

/** A dialog of a heading and a message, which is on screen at most once. */
public abstract class MessageDialog {
    private static final int LIGHT_THEME = android.R.style.Theme_Material_Light;
    /** The theme's own is too pale on Android 5. */
    private static final int LINK_COLOR = 0xFF0D47A1;

    final Context context;
    private final Activity activity;
    private final String tag;
    private volatile Runnable failureListener;

    MessageDialog(String tag, Activity activity, Context context) {
        this.tag = tag;
        this.activity = activity;
        this.context = withLightTheme(context);
    }

    /** The listener runs on the main thread when the dialog could not be built or shown. */
    public void setFailureListener(Runnable listener) {
        failureListener = listener;
    }

    /** May be called on any thread. */
    public void showDialog() {
        Logger.d(tag, "showDialog: ");
        // The test and the showing are one step, or calls in quick succession would each show a dialog.
        activity.runOnUiThread(new Runnable() {
            @Override
            public void run() {
                showUnlessShowing();
            }
        });
    }

    /** Null before the first {@link #build}. */
    abstract AlertDialog builtLast();

    abstract AlertDialog build();

    /** {@code links} is a mask of {@link android.text.util.Linkify} for the message. */
    final LinearLayout newContent(String title, String message, int links) {
        LinearLayout content = new LinearLayout(context);
        content.setOrientation(LinearLayout.VERTICAL);
        content.setGravity(Gravity.CENTER_HORIZONTAL);
        addTextView(content, 18, Typeface.BOLD, 10).setText(title);

        TextView body = addTextView(content, 16, Typeface.NORMAL, 5);
        body.setAutoLinkMask(links);
        body.setText(message);
        return content;
    }

    /** The text is black, whatever the host's theme is. */
    private static Context withLightTheme(Context host) {
        Context light = new ContextThemeWrapper(host, LIGHT_THEME);
        // The wrapper starts from the host's theme, whose own colours would show through ours.
        light.getTheme().setTo(host.getResources().newTheme());
        light.getTheme().applyStyle(LIGHT_THEME, true);
        return light;
    }

    private TextView addTextView(LinearLayout content, int size, int style, int verticalPadding) {
        TextView view = new TextView(context);
        view.setTextSize(TypedValue.COMPLEX_UNIT_SP, size);
        view.setTypeface(null, style);
        view.setTextColor(Color.BLACK);
        view.setLinkTextColor(LINK_COLOR);
        view.setGravity(Gravity.START);
        view.setPadding(10, verticalPadding, 10, verticalPadding);
        content.addView(view, LayoutParams.MATCH_PARENT, LayoutParams.WRAP_CONTENT);
        return view;
    }

    private void showUnlessShowing() {
        if (builtLast() != null && builtLast().isShowing()) {
            Logger.d(tag, "showDialog: dialog already showing");
            return;
        }
        try {
            build().show();
        } catch (RuntimeException e) {
            Logger.e(tag, "showDialog: ", e);
            if (failureListener != null) failureListener.run();
        }
    }
}
