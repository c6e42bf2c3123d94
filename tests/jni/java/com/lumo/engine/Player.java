package com.lumo.engine;

/** The least that the engine needs of the application's player class. */
public final class Player {
    public static final StringBuilder currentActivity = new StringBuilder("activity");

    public static native void sendMessage(String itemName, String method, String argument);
}
