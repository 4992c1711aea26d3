#pragma once
// The feeding thread of the sound asks the scheduler to favour it, so that a machine busy with
// other programs still wakes it on time: real-time scheduling where the system grants it (as
// root, under a real-time limit, or through the desktop's RealtimeKit), else a lower nice value.
namespace harmonie {

enum class faveurfil {
  tempsreel, // round robin, above every ordinary thread
  haute, // a nice value under 0
  ordinaire, // nothing granted
};

// Asks for the calling thread (Linux only; elsewhere nothing is asked).
faveurfil favorisefil();

// Asks the same for every thread of the process named `nom`: the sound library's own, which
// carry the samples to the sound server ("threaded-ml" for PulseAudio's).
void favorisefilsnommes(const char* nom);

} // namespace harmonie
