package com.e1c.mobile;

import android.content.Context;
import android.view.View;

/** The view that the host draws its forms on. */
public class UIView extends View {
    public UIView(Context context) {
        super(context);
        setFocusableInTouchMode(true);
    }
}
