// ombrin: executes a C step function symbolically and writes its model into c_stdout0.
#pragma once

#include "run.h"

int runOmbrin(const CommandLine& a_words);
