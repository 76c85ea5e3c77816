#pragma once

// The state of the processor's vector registers around the engine's arithmetic.
//
// On x86-64 processors with AVX, code that uses the upper halves of the vector registers and
// does not release them (some text routines of the libraries the program links, met while the
// input is read) leaves the processor in a state in which every instruction of the engine's
// floating-point arithmetic, compiled for any x86-64 processor, waits for those halves: a trial
// surface then takes several times as long. Releasing them (VZEROUPPER) costs a cycle and
// changes no value; the run does it where its loops begin their work.

namespace engine {

// Releases the upper halves of the vector registers where the processor has them; nothing on
// processors without AVX and on other architectures.
void releaseUpperVectorState();

} // namespace engine
