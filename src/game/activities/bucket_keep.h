#pragma once
// Bought buckets are the player's for the whole visit: their spots are stored with the visit's
// progress (as each one is set down, and as the house is left), and a house loaded again in the
// same visit has them back where they stood. START OVER wipes them with the house.
#include <string>

namespace rv::game {

class rayCastSript;

std::string bucketSpotsKey(const rayCastSript& c);

// Stores the spots of every bucket in the current house (house-local, "x,y,z" each followed by "/").
void keepBuckets(rayCastSript& c);

// Puts the visit's kept buckets into the current house, set down; spots that do not read are skipped.
void restoreBuckets(rayCastSript& c);

}  // namespace rv::game
