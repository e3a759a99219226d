package vx.tovrin.agreement;

import android.app.Activity;
import android.app.AlertDialog;
import android.content.Context;
import android.content.DialogInterface;
import android.widget.LinearLayout;
import vx.tovrin.Logger;

/** The notice that follows an acceptance. */
public class RestartAppDialog extends MessageDialog {
    private static final String TAG = "TOVRINRestartAppD";
    private static final String restartAppTitle = "Перезапустите приложение";
    private static final String restartAppMessage = "После принятия лицензионного соглашения рекомендуется "
            + "перезапустить приложение для корректной работы драйвера TOVRIN";
    private static final String okButtonText = "ОК";

    private AlertDialog restartAppDialog;
    private LinearLayout restartAppDialogViewHolder;

    public RestartAppDialog(Activity activity, Context context) {
        super(TAG, activity, context);
    }

    @Override
    AlertDialog builtLast() {
        return restartAppDialog;
    }

    @Override
    AlertDialog build() {
        restartAppDialogViewHolder = newContent(restartAppTitle, restartAppMessage, 0);
        restartAppDialog = new AlertDialog.Builder(context)
                .setPositiveButton(okButtonText, new DialogInterface.OnClickListener() {
                    @Override
                    public void onClick(DialogInterface dialog, int button) {
                        Logger.d(TAG, "onClick: close restart app dialog");
                    }
                })
                .setView(restartAppDialogViewHolder)
                .setCancelable(true)
                .create();
        restartAppDialog.setCanceledOnTouchOutside(true);
        return restartAppDialog;
    }
}
