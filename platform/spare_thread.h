#pragma once
// A thread made ahead of need. While another thread loads a library the
// loader holds its locks, and making a thread waits for them: the web
// browser's library loads for a while as the program starts, just when the
// game's own loader wants its thread. A thread made before such a load
// starts runs the first work given to it without that wait.
#include <functional>
#include <thread>

// Makes the spare thread when there is none waiting.
void MakeSpareThread();

// A thread running work: the spare one when it waits, else a new one. The
// caller joins it as any other.
std::thread StartThread(std::function<void()> work);
