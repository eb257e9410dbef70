package com.tivorandel.android.common;

import java.util.Locale;

/** The machine's facts. */
public final class DeviceInfo {
    private DeviceInfo() {}

    /** The kind of machine. Its host name would often give its owner away. */
    public static String getDeviceName() {
        return System.getProperty("os.name") + " " + System.getProperty("os.version");
    }

    public static String getDeviceArch() {
        return System.getProperty("os.arch");
    }

    /** The market is the user's country. */
    public static String getMkt() {
        return getCountryCode();
    }

    /** Such as "en". */
    public static String getLang() {
        return Locale.getDefault().getLanguage();
    }

    /** Such as "US"; empty when the locale names no country. */
    public static String getCountryCode() {
        return Locale.getDefault().getCountry();
    }
}
