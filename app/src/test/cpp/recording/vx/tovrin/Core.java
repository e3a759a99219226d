package vx.tovrin;

import static recording.Recorder.record;

import android.app.Activity;
import android.content.Context;
import recording.Recorder;

/** Takes the place of the Android part in the native tests, and only notes what it is asked. */
public class Core implements Recorder.Callbacks {
    public Core(Activity activity, Context context, boolean agreementMode) {
        Recorder.created(this);
        record("Core", activity, context, agreementMode);
        update_agreement_status(true);
    }

    @Override
    public native void send_external_event(String name, String data);

    @Override
    public native void update_agreement_status(boolean accepted);

    public void resetSettings() { record("resetSettings"); }
    public boolean enableLoggerWriter() { return record("enableLoggerWriter"); }
    public void disableLoggerWriter() { record("disableLoggerWriter"); }
    public String getLoggerFilePath() { return ""; }
    public String getLoggerWriterDir() { return record("getLoggerWriterDir") ? "/склад/📦/logs" : null; }
    public void setLoggerWriterLevel(int level) { record("setLoggerWriterLevel", level); }
    public int getLoggerWriterLevel() { return 0; }
    public boolean enableScanner() { return record("enableScanner"); }
    public void disableScanner() { record("disableScanner"); }
    public void enableBase64() { record("enableBase64"); }
    public void disableBase64() { record("disableBase64"); }
    public void enableKeyHandler() { record("enableKeyHandler"); }
    public void disableKeyHandler() { record("disableKeyHandler"); }
    public void setCustomIntentAction(String list) { record("setCustomIntentAction", list); }
    public void setCustomExtrasFlag(String list) { record("setCustomExtrasFlag", list); }
    public void addCustomKey(int keyCode, String text) { record("addCustomKey", keyCode, text); }
    public void clearCustomKey() { record("clearCustomKey"); }
    public void showAgreementDialog() { record("showAgreementDialog"); }
}
