#pragma once
// Earlier copies of the store ("generations"), kept beside it so a damaged store can be
// filled in from the newest sound one: "<store>.backup-1" is the newest, then -2 and -3.
#include <string>

#include "platform/prefs/prefs_value.h"

namespace rv {

class PrefsFile;

inline constexpr int kPrefsGenerations = 3;

std::string generationPath(const std::string& store, int n);

// Copies the open store into a new newest generation; the older ones move down one place and
// the oldest goes. The new copy is written under a scratch name first, so a failure leaves
// the generations as they were. False with `error` set.
bool keepGeneration(PrefsFile& file, const std::string& store, std::string& error);

// Reads the newest generation that opens as a sound store. False when there is none; else
// `into` holds its values, `which` its file and `when` its time as the player reads it.
bool readNewestGeneration(const std::string& store, PrefsMap& into, std::string& which, std::string& when);

bool hasGeneration(const std::string& store);

}  // namespace rv
