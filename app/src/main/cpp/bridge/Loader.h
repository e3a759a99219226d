#pragma once

// Installs the Android part, which the library carries as a class file, into the host application.

#include <jni.h>

#include <cstddef>

#include "text/WChar.h"

/// The size of every path buffer, terminator included.
constexpr size_t PATH_SIZE = 1024;

/// Begins the name of every file that the installation writes or removes.
extern const WChar DRIVER_NAME;

/// The classes to define, each after its supertypes; ends with null.
extern const char* const DEX_CLASS_NAMES[];

extern "C" {

JNIEXPORT extern const unsigned char classes_dex[];
JNIEXPORT extern const unsigned int classes_dex_len;

/// Writes and loads the class file, and defines `names` in the host's class loader.
/// Answers a local reference to the class defined last, or null.
JNIEXPORT jclass dexClass(JNIEnv* env, const unsigned char* dex, unsigned long len, const char* const* names);

/// A local reference to the host's current activity, or null.
JNIEXPORT jobject getContext(JNIEnv* env);

/// Puts the activity's files folder into `out`, which holds PATH_SIZE bytes.
/// The text is empty when there is no folder or its path does not fit.
JNIEXPORT void getFilesDir(JNIEnv* env, char* out);

/// Writes `data` to the file `name` in the files folder; true when all of it was written.
JNIEXPORT bool storeLibrary(JNIEnv* env, const unsigned char* data, unsigned int len, const char* name);

/// Milliseconds since the Unix epoch.
JNIEXPORT long now();
}
