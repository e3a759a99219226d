package vx.tovrin.agreement;

import android.app.Activity;
import android.app.AlertDialog;
import android.content.Context;
import android.content.DialogInterface;
import android.text.util.Linkify;
import android.widget.LinearLayout;
import vx.tovrin.Logger;

/** Asks for the user agreement. Only its two buttons close it. */
public class AgreementDialog extends MessageDialog {
    private static final String TAG = "TOVRINAgreementD";
    private static final String agreementTitle =
            "Лицензионное соглашение на использование программы TOVRIN для мобильных устройств";
    private static final String agreementMessage = AgreementText.PARAGRAPH + "\n" + AgreementText.ADDRESS;
    private static final String acceptButtonText = "Принять";
    private static final String rejectButtonText = "Отказаться";

    private final AgreementListener agreementListener;
    private AlertDialog userAgreementDialog;
    private LinearLayout userAgreementDialogViewHolder;

    public AgreementDialog(Activity activity, Context context, AgreementListener listener) {
        super(TAG, activity, context);
        agreementListener = listener;
    }

    @Override
    AlertDialog builtLast() {
        return userAgreementDialog;
    }

    @Override
    AlertDialog build() {
        DialogInterface.OnClickListener answer = new DialogInterface.OnClickListener() {
            @Override
            public void onClick(DialogInterface dialog, int button) {
                if (button == DialogInterface.BUTTON_POSITIVE) {
                    Logger.d(TAG, "onClick: acceptAgreement");
                    agreementListener.acceptAgreement();
                } else {
                    Logger.d(TAG, "onClick: rejectAgreement");
                    agreementListener.rejectAgreement();
                }
            }
        };
        userAgreementDialogViewHolder = newContent(agreementTitle, agreementMessage, Linkify.WEB_URLS);
        userAgreementDialog = new AlertDialog.Builder(context)
                .setNegativeButton(rejectButtonText, answer)
                .setPositiveButton(acceptButtonText, answer)
                .setView(userAgreementDialogViewHolder)
                .setCancelable(false)
                .create();
        userAgreementDialog.setCanceledOnTouchOutside(false);
        return userAgreementDialog;
    }
}
