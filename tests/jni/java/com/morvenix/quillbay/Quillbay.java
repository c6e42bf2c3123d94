package com.morvenix.quillbay;

import com.lumo.engine.Player;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Proxy;
import java.util.Arrays;
import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;

/** A plug-in that declares every method with its exact types, notes each call, and answers a few. */
public final class Quillbay {
    public interface Ad {
        void initialize(String json);
        boolean isOnline();
        boolean isReady(String type);
        void show(String type, String placement);
        void hide(String type);
        void showAdMobDebugger();
        void showMaxDebugger();
        String getAndroidAdId();
    }

    public interface Analytics {
        void setUserProperty(String providers, String key, String value);
        void logEvent(String providers, String name, String json);
        void trackRevenue(String providers, String name, double amount, String currency);
        String getAppsFlyerUID();
    }

    public interface RemoteConfig {
        void setRemoteConfigMinimumFetchInterval(long seconds);
        void fetchRemoteConfig();
        String getRemoteConfigValue(String key, String fallback);
    }

    public interface Billing {
        void initialize(String json);
        void purchase(String sku, boolean ack, boolean consume, String account, String profile, String payload);
        void acknowledgePurchase(String token);
        void consume(String token);
        void getSkuDetails(String skus);
        void getPurchases();
    }

    public interface GameAnalytics {
        void initialize(String json);
        void setCustomDimension01(String value);
        void setCustomDimension02(String value);
        void setCustomDimension03(String value);
        void addBusinessEvent(String currency, int amount, String type, String id, String cart, String fields, boolean merge);
        void addBusinessEventWithReceipt(String currency, int amount, String type, String id, String cart,
                                         String receipt, String store, String signature, String fields, boolean merge);
        void addResourceEvent(int flow, String currency, float amount, String type, String id, String fields, boolean merge);
        void addProgressionEvent(int status, String a, String b, String c, String fields, boolean merge);
        void addProgressionEventWithScore(int status, String a, String b, String c, double score, String fields, boolean merge);
        void addDesignEvent(String id, String fields, boolean merge);
        void addDesignEventWithValue(String id, float value, String fields, boolean merge);
        void addErrorEvent(int severity, String message, String fields, boolean merge);
        void addAdEvent(int action, int type, String sdk, String placement, String fields, boolean merge);
        boolean isRemoteConfigsReady();
        String getRemoteConfigsValueAsString(String key, String fallback);
        String getABTestingId();
        String getABTestingVariantId();
    }

    public interface PlayServices {
        void signIn(String serverClientId, boolean forceInteractive);
        void signOut();
        void load(String filename);
        void save(String filename, String data, String description);
    }

    public interface Consent {
        void requestConsentInfoUpdate(boolean debugGeography, String deviceId, boolean underAge);
        void loadAndShowConsentFormIfRequired();
        void showPrivacyOptionsForm();
        void resetConsentInformation();
        boolean canRequestAds();
        boolean isPrivacyOptionsRequired();
    }

    public interface Messaging {
        void getToken();
    }

    public interface RateApp {
        void show();
    }

    public interface Sharing {
        void shareText(String text);
        void shareFile(String path, String text);
    }

    public Ad getAd() { return feature(Ad.class); }
    public Analytics getAnalytics() { return feature(Analytics.class); }
    public RemoteConfig getRemoteConfig() { return feature(RemoteConfig.class); }
    public Billing getBilling() { return feature(Billing.class); }
    public GameAnalytics getGameAnalytics() { return feature(GameAnalytics.class); }
    public PlayServices getPlayServices() { return feature(PlayServices.class); }
    public Consent getConsentManager() { return feature(Consent.class); }
    public Messaging getFirebaseMessaging() { return feature(Messaging.class); }
    public RateApp getRateApp() { return feature(RateApp.class); }
    public Sharing getSharing() { return feature(Sharing.class); }

    private static final Queue<String> calls = new ConcurrentLinkedQueue<>();
    private static String saved = "";

    /** The oldest call that was not taken yet, as "Ad.show[rewarded, shop]"; null when there is none. */
    public static String takeCall() { return calls.poll(); }

    /** How Java reads a text, so that garbling which cancels out on the way back still shows. */
    public static String codePoints(String text) { return Arrays.toString(text.codePoints().toArray()); }

    public static String overload(Object value) { return "Object"; }
    public static String overload(String value) { return "String"; }
    public static String overload(CharSequence value) { return "CharSequence"; }
    public static String overload(int value) { return "int"; }
    public static String overload(long value) { return "long"; }

    private static <T> T feature(Class<T> type) {
        InvocationHandler handler = (proxy, method, given) -> {
            Object[] arguments = given == null ? new Object[0] : given;
            if (Arrays.asList(arguments).contains("throw")) throw new IllegalStateException("\u0646\u0647");
            calls.add(type.getSimpleName() + "." + method.getName() + Arrays.toString(arguments));
            serve(method.getName(), arguments);
            if (method.getReturnType() == boolean.class) return true;
            return arguments.length == 2 ? arguments[1] : null;
        };
        return type.cast(Proxy.newProxyInstance(type.getClassLoader(), new Class<?>[] {type}, handler));
    }

    private static void serve(String method, Object[] arguments) throws InterruptedException {
        if (method.equals("signIn")) answer("OnSignInResult", "{\"success\":true}");
        if (method.equals("save")) saved = (String) arguments[1];
        if (method.equals("load")) answer("OnLoadResult", saved);
    }

    private static void answer(String message, String payload) throws InterruptedException {
        Thread thread = new Thread(() -> Player.sendMessage("Quillbay", message, payload));
        thread.start();
        thread.join();
    }
}
