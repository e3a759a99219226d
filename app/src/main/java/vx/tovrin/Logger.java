package vx.tovrin;

import android.Manifest;
import android.annotation.TargetApi;
import android.content.Context;
import android.content.pm.PackageManager;
import android.os.Build;
import android.os.Environment;
import android.os.Process;
import android.util.Log;
import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.io.PrintWriter;
import java.io.StringWriter;
import java.nio.charset.StandardCharsets;
import java.text.SimpleDateFormat;
import java.util.Date;
import java.util.Locale;

/** Writes to the system log and, while one is open, to the daily log file. Safe on any thread. */
public final class Logger {
    private static final String LoggerTAG = "TOVRINLogger";
    private static final String logsDir = "logs";
    private static final String dataFormatPattern = "dd/MM/yyyy HH:mm:ss";

    // Whether a line is written at all.
    private static volatile boolean DEBUG_ENABLED;
    private static volatile boolean INFO_ENABLED;
    private static volatile boolean WARNING_ENABLED;
    private static volatile boolean ERROR_ENABLED;

    // Whether a line that is written also goes to the file.
    private static volatile boolean DEBUG_WRITING_ENABLED;
    private static volatile boolean INFO_WRITING_ENABLED;
    private static volatile boolean WARNING_WRITING_ENABLED;
    private static volatile boolean ERROR_WRITING_ENABLED;

    private static volatile int logWriterLevel = -1;
    private static volatile File logFile;

    private Logger() {}

    public static void d(String tag, String message) { d(tag, message, null); }
    public static void i(String tag, String message) { i(tag, message, null); }
    public static void w(String tag, String message) { w(tag, message, null); }
    public static void e(String tag, String message) { e(tag, message, null); }

    public static void d(String tag, String message, Throwable error) {
        if (DEBUG_ENABLED) write(Log.DEBUG, DEBUG_WRITING_ENABLED, tag, message, error);
    }

    public static void i(String tag, String message, Throwable error) {
        if (INFO_ENABLED) write(Log.INFO, INFO_WRITING_ENABLED, tag, now(dataFormatPattern) + "\t" + message, error);
    }

    public static void w(String tag, String message, Throwable error) {
        if (WARNING_ENABLED) write(Log.WARN, WARNING_WRITING_ENABLED, tag, message, error);
    }

    public static void e(String tag, String message, Throwable error) {
        if (ERROR_ENABLED) write(Log.ERROR, ERROR_WRITING_ENABLED, tag, message, error);
    }

    public static void enableDebugLevel(boolean on) { DEBUG_ENABLED = on; }
    public static void enableInfoLevel(boolean on) { INFO_ENABLED = on; }
    public static void enableWarningLevel(boolean on) { WARNING_ENABLED = on; }
    public static void enableErrorLevel(boolean on) { ERROR_ENABLED = on; }

    public static void enableDebugLevelWriting(boolean on) { DEBUG_WRITING_ENABLED = on; }
    public static void enableInfoLevelWriting(boolean on) { INFO_WRITING_ENABLED = on; }
    public static void enableWarningLevelWriting(boolean on) { WARNING_WRITING_ENABLED = on; }
    public static void enableErrorLevelWriting(boolean on) { ERROR_WRITING_ENABLED = on; }

    public static void enableAllLogLevels(boolean on) {
        DEBUG_ENABLED = INFO_ENABLED = WARNING_ENABLED = ERROR_ENABLED = on;
    }

    public static void enableAllLogWritingLevels(boolean on) {
        DEBUG_WRITING_ENABLED = INFO_WRITING_ENABLED = WARNING_WRITING_ENABLED = ERROR_WRITING_ENABLED = on;
        if (!on) logWriterLevel = -1;
    }

    /** A level that is none of the four priorities is stored and changes nothing. */
    public static void setLogWriterLevel(int level) {
        logWriterLevel = level;
        if (level < Log.DEBUG || level > Log.ERROR) return;
        DEBUG_WRITING_ENABLED = level <= Log.DEBUG;
        INFO_WRITING_ENABLED = level <= Log.INFO;
        WARNING_WRITING_ENABLED = level <= Log.WARN;
        ERROR_WRITING_ENABLED = true;
    }

    public static int getLogWriterLevel() {
        return logWriterLevel;
    }

    public static void resetSettings() {
        enableAllLogLevels(false);
        enableAllLogWritingLevels(false);
        disableLogFile();
    }

    /** Opens today's file, which takes the records until it is closed, also past midnight. */
    public static boolean enableLogFile(Context context, String folderName, String fileName) {
        try {
            File folder = logFolder(context, folderName);
            if (folder == null || !(folder.exists() || folder.mkdirs())) {
                Log.e(LoggerTAG, "enableLogFile: Failed to create directory");
                return false;
            }
            File file = new File(folder, fileName + "_" + now("ddMMyyyy") + ".log");
            logFile = file;
            if (!(file.exists() || file.createNewFile())) {
                Log.e(LoggerTAG, "enableLogFile: Failed to create file");
                return false;
            }
            Log.d(LoggerTAG, "enableLogFile: created: " + file.getAbsolutePath());
            append(file, LoggerTAG, "=== New Log Writer Session: " + now(dataFormatPattern) + " ===");
            return true;
        } catch (IOException | RuntimeException e) {
            Log.e(LoggerTAG, "enableLogFile: Failed", e);
            return false;
        }
    }

    public static void disableLogFile() {
        logFile = null;
    }

    public static boolean isFileEnabled() {
        return logFile != null;
    }

    /** Empty while no file is open. */
    public static String getLogFilePath() {
        return pathOf(logFile);
    }

    /** Empty when the application has no folder on the external storage. Nothing is created. */
    public static String getLogDir(Context context, String folderName) {
        return pathOf(logFolder(context, folderName));
    }

    public static boolean hasStoragePermission(Context context) {
        return Build.VERSION.SDK_INT < Build.VERSION_CODES.M
                || context.checkPermission(Manifest.permission.WRITE_EXTERNAL_STORAGE, Process.myPid(),
                        Process.myUid()) == PackageManager.PERMISSION_GRANTED;
    }

    private static File logFolder(Context context, String folderName) {
        boolean shared = Build.VERSION.SDK_INT < Build.VERSION_CODES.Q
                || (hasStoragePermission(context) && canUseSharedRoot());
        File base = shared ? Environment.getExternalStorageDirectory() : context.getExternalFilesDir(null);
        return base == null ? null : new File(base, logsDir + "/" + folderName);
    }

    // Scoped storage refuses a new folder in the shared root, with the permission too.
    @TargetApi(Build.VERSION_CODES.R)
    private static boolean canUseSharedRoot() {
        return Environment.isExternalStorageLegacy()
                || (Build.VERSION.SDK_INT >= Build.VERSION_CODES.R && Environment.isExternalStorageManager());
    }

    private static String pathOf(File file) {
        return file == null ? "" : file.getAbsolutePath();
    }

    // A formatter for each call: one cannot be shared by two threads, and would miss a change of time zone.
    private static String now(String pattern) {
        return new SimpleDateFormat(pattern, Locale.US).format(new Date());
    }

    private static void write(int priority, boolean toFile, String tag, String message, Throwable error) {
        String trace = error == null ? null : traceOf(error);
        Log.println(priority, tag, trace == null ? message : message + "\n" + trace);

        File file = logFile;
        if (file == null || !toFile) return;
        try {
            append(file, tag, trace == null ? message : message + ":\n" + trace);
        } catch (IOException | SecurityException ignored) {
            // A full disk must not stop the scanning; the next record tries again.
        }
    }

    private static String traceOf(Throwable error) {
        StringWriter trace = new StringWriter();
        error.printStackTrace(new PrintWriter(trace));
        return trace.toString();
    }

    private static synchronized void append(File file, String tag, String text) throws IOException {
        try (OutputStream out = new FileOutputStream(file, true)) {
            out.write((tag + "\t" + text + "\n").getBytes(StandardCharsets.UTF_8));
        }
    }
}
