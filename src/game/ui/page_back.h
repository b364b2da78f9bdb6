#pragma once
// The browser's back gesture reaches the game as its back key; the page marks it first, so the
// play controller can tell it from the back key of a keyboard, a pad or a phone: in plain play
// the gesture asks before leaving the game instead of pausing it.
namespace rv::game::page_back {

// The page's back gesture: the back key about to be pressed and released comes from the page.
void mark();
// Whether the back key of this frame came from the page; clears the mark (a back key taken by
// something else, an ad card, leaves no mark behind for the next one).
bool take();

}  // namespace rv::game::page_back
