package com.zedfall.game;

import android.app.Activity;
import android.content.ActivityNotFoundException;
import android.content.Context;
import android.content.Intent;
import android.content.pm.PackageManager;
import android.media.AudioAttributes;
import android.media.AudioFocusRequest;
import android.media.AudioManager;
import android.net.Uri;
import android.os.Build;
import android.os.Bundle;
import android.os.VibrationEffect;
import android.os.Vibrator;
import android.os.VibratorManager;
import android.util.Log;
import android.view.RoundedCorner;
import android.view.View;
import android.view.WindowInsets;
import android.view.WindowManager;

import androidx.core.content.FileProvider;
import androidx.core.graphics.Insets;
import androidx.core.view.ViewCompat;
import androidx.core.view.WindowCompat;
import androidx.core.view.WindowInsetsCompat;
import androidx.core.view.WindowInsetsControllerCompat;

import org.libsdl.app.SDLActivity;

import java.io.File;

/**
 * The game's activity: SDL's, plus the screen's safe area, the audio focus and the static
 * methods the native platform bridge calls through JNI.
 */
public class ZedfallActivity extends SDLActivity {
    private static final String TAG = "zedfall";
    private static final String SHARE_AUTHORITY = "com.zedfall.game.share";
    /** Every inset the controls must keep clear of: bars, cutouts and gesture edges. */
    private static final int SAFE_TYPES = WindowInsetsCompat.Type.systemBars()
            | WindowInsetsCompat.Type.displayCutout()
            | WindowInsetsCompat.Type.systemGestures()
            | WindowInsetsCompat.Type.mandatorySystemGestures()
            | WindowInsetsCompat.Type.tappableElement();

    private static ZedfallActivity current;
    private AudioManager audio;
    private AudioFocusRequest focusRequest;
    private final AudioManager.OnAudioFocusChangeListener focusListener =
            change -> nativeAudioFocus(change == AudioManager.AUDIOFOCUS_GAIN);

    // Filled by frontend/platform/AndroidScreen in libmain.so.
    private static native void nativeSafeArea(int left, int top, int right, int bottom);
    private static native void nativeAudioFocus(boolean held);

    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "c++_shared", "main"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        current = this;
        audio = (AudioManager) getSystemService(Context.AUDIO_SERVICE);
        if (Build.VERSION.SDK_INT >= Build.VERSION_CODES.P) {
            // The 3D view fills the cutout's side; the controls keep out of it (below).
            getWindow().getAttributes().layoutInDisplayCutoutMode =
                    WindowManager.LayoutParams.LAYOUT_IN_DISPLAY_CUTOUT_MODE_SHORT_EDGES;
        }
        WindowCompat.setDecorFitsSystemWindows(getWindow(), false);
        View decor = getWindow().getDecorView();
        WindowInsetsControllerCompat bars = WindowCompat.getInsetsController(getWindow(), decor);
        bars.hide(WindowInsetsCompat.Type.systemBars());
        bars.setSystemBarsBehavior(
                WindowInsetsControllerCompat.BEHAVIOR_SHOW_TRANSIENT_BARS_BY_SWIPE);
        // From the view, not the activity: it sees every kind of inset, each time they change.
        ViewCompat.setOnApplyWindowInsetsListener(decor, (view, insets) -> {
            reportSafeArea(view, insets);
            return ViewCompat.onApplyWindowInsets(view, insets);
        });
    }

    private static void reportSafeArea(View view, WindowInsetsCompat insets) {
        // Bars hidden now still slide in over the game on a swipe: keep clear of them too.
        Insets safe = Insets.max(insets.getInsets(SAFE_TYPES),
                insets.getInsetsIgnoringVisibility(WindowInsetsCompat.Type.systemBars()));
        int left = safe.left, top = safe.top, right = safe.right, bottom = safe.bottom;
        if (Build.VERSION.SDK_INT >= Build.VERSION_CODES.S) {
            WindowInsets platform = insets.toWindowInsets();
            if (platform != null) {
                int topLeft = cornerClearance(platform, RoundedCorner.POSITION_TOP_LEFT);
                int topRight = cornerClearance(platform, RoundedCorner.POSITION_TOP_RIGHT);
                int bottomLeft = cornerClearance(platform, RoundedCorner.POSITION_BOTTOM_LEFT);
                int bottomRight = cornerClearance(platform, RoundedCorner.POSITION_BOTTOM_RIGHT);
                left = Math.max(left, Math.max(topLeft, bottomLeft));
                right = Math.max(right, Math.max(topRight, bottomRight));
                top = Math.max(top, Math.max(topLeft, topRight));
                bottom = Math.max(bottom, Math.max(bottomLeft, bottomRight));
            }
        }
        nativeSafeArea(left, top, right, bottom);
    }

    /** How far a rounded corner reaches in along its edges where a control's corner would sit. */
    private static int cornerClearance(WindowInsets insets, int position) {
        if (Build.VERSION.SDK_INT < Build.VERSION_CODES.S)
            return 0;
        RoundedCorner corner = insets.getRoundedCorner(position);
        if (corner == null)
            return 0;
        // A square control's corner on the diagonal clears an arc of radius r at r(1 - 1/sqrt 2).
        return (int) Math.ceil(corner.getRadius() * (1 - Math.sqrt(0.5)));
    }

    @Override
    protected void onResume() {
        super.onResume();
        requestAudioFocus();
    }

    @Override
    protected void onPause() {
        abandonAudioFocus();
        super.onPause();
    }

    private void requestAudioFocus() {
        int granted;
        if (Build.VERSION.SDK_INT >= Build.VERSION_CODES.O) {
            AudioAttributes attributes = new AudioAttributes.Builder()
                    .setUsage(AudioAttributes.USAGE_GAME)
                    .setContentType(AudioAttributes.CONTENT_TYPE_SONIFICATION)
                    .build();
            focusRequest = new AudioFocusRequest.Builder(AudioManager.AUDIOFOCUS_GAIN)
                    .setAudioAttributes(attributes)
                    .setOnAudioFocusChangeListener(focusListener)
                    .build();
            granted = audio.requestAudioFocus(focusRequest);
        } else {
            granted = audio.requestAudioFocus(
                    focusListener, AudioManager.STREAM_MUSIC, AudioManager.AUDIOFOCUS_GAIN);
        }
        nativeAudioFocus(granted == AudioManager.AUDIOFOCUS_REQUEST_GRANTED);
    }

    private void abandonAudioFocus() {
        if (Build.VERSION.SDK_INT >= Build.VERSION_CODES.O) {
            if (focusRequest != null)
                audio.abandonAudioFocusRequest(focusRequest);
        } else {
            audio.abandonAudioFocus(focusListener);
        }
    }

    // ---- The platform bridge (engine::Platform through JNI), on the UI thread where needed.

    /** Sends text, and a file of the data directory when `path` is not empty. */
    public static void share(String action, String type, String[] keys, String[] values,
            String path, String chooserTitle) {
        ZedfallActivity activity = current;
        if (activity == null)
            return;
        activity.runOnUiThread(() -> {
            Intent intent = new Intent(action).setType(type);
            for (int i = 0; i < keys.length && i < values.length; ++i)
                intent.putExtra(keys[i], values[i]);
            if (path != null && !path.isEmpty()) {
                Uri uri = FileProvider.getUriForFile(activity, SHARE_AUTHORITY, new File(path));
                intent.putExtra(Intent.EXTRA_STREAM, uri);
                intent.addFlags(Intent.FLAG_GRANT_READ_URI_PERMISSION);
            }
            Intent shown = chooserTitle == null || chooserTitle.isEmpty()
                    ? intent
                    : Intent.createChooser(intent, chooserTitle);
            start(activity, shown);
        });
    }

    public static void openUrl(String url) {
        ZedfallActivity activity = current;
        if (activity != null)
            activity.runOnUiThread(
                    () -> start(activity, new Intent(Intent.ACTION_VIEW, Uri.parse(url))));
    }

    /** Whether a package named in the manifest's queries is installed. */
    public static boolean isInstalled(String name) {
        ZedfallActivity activity = current;
        if (activity == null)
            return false;
        try {
            activity.getPackageManager().getPackageInfo(name, 0);
            return true;
        } catch (PackageManager.NameNotFoundException e) {
            return false;
        }
    }

    public static String currentActivityName() {
        ZedfallActivity activity = current;
        return activity == null ? "" : activity.getClass().getName();
    }

    public static void vibrate(long milliseconds) {
        ZedfallActivity activity = current;
        if (activity == null || milliseconds <= 0)
            return;
        Vibrator vibrator;
        if (Build.VERSION.SDK_INT >= Build.VERSION_CODES.S) {
            VibratorManager manager =
                    (VibratorManager) activity.getSystemService(Context.VIBRATOR_MANAGER_SERVICE);
            vibrator = manager == null ? null : manager.getDefaultVibrator();
        } else {
            vibrator = (Vibrator) activity.getSystemService(Context.VIBRATOR_SERVICE);
        }
        if (vibrator == null || !vibrator.hasVibrator())
            return;
        if (Build.VERSION.SDK_INT >= Build.VERSION_CODES.O)
            vibrator.vibrate(VibrationEffect.createOneShot(
                    milliseconds, VibrationEffect.DEFAULT_AMPLITUDE));
        else
            vibrator.vibrate(milliseconds);
    }

    /** Ends the app once the native side has saved (it calls this after its quit handlers). */
    public static void quit() {
        ZedfallActivity activity = current;
        if (activity != null)
            activity.runOnUiThread(activity::finish);
    }

    private static void start(Activity activity, Intent intent) {
        try {
            activity.startActivity(intent);
        } catch (ActivityNotFoundException e) {
            Log.w(TAG, "No app takes " + intent + ": " + e.getMessage());
        }
    }
}
