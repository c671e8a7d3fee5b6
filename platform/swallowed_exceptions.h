#pragma once
// Where the client catches an exception and goes on (the main loop's handler,
// the receive pump, a sound that fails, a widget's handler), the player sees
// at most a memo line. Every such place also notes the exception here, so
// that a test can see what was swallowed; the program itself never reads it.
// Any thread may note (the loader thread catches too).
#include <cstddef>
#include <exception>
#include <string>
#include <vector>

struct TSwallowedException {
  std::string Where;  // the place that caught it, e.g. "TForm1::Hx_DelRevQueue"
  std::string What;   // what() of a std::exception, a fixed text otherwise
};

// Notes what `error` is and where it was caught. An exception handed on from
// one catching place to another (the loader to the loop's handler) is listed
// once, under the first place.
void NoteSwallowed(const char* where, std::exception_ptr error);

// Everything noted since the last call, in order; the list starts empty again.
// Only the first entries are kept while nobody reads them; `dropped` counts
// the rest.
std::vector<TSwallowedException> TakeSwallowed(size_t* dropped = nullptr);
