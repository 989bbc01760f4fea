package hosttest;

// Stands for the host's player class: it holds the current activity and carries the native method through
// which the host sends messages to the game's scene objects.
public final class TestPlayer {
    public static android.app.Activity currentActivity;

    public static native void sendMessage(String object, String operation, String argument);

    // Sends from a thread of the host's own, as the advertising SDK does.
    public static void sendFromThread(String object, String operation, String argument)
            throws InterruptedException {
        Thread t = new Thread(() -> sendMessage(object, operation, argument));
        t.start();
        t.join();
    }
}
