package android.app;

// Stands for the phone's activity class, so that the bridge reads its player's field by the phone's type.
public class Activity {}
