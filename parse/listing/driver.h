// ombrix: executes a PowerPC listing symbolically and writes its model into a_stdout0.
#pragma once

#include "run.h"

int runOmbrix(const CommandLine& a_words);
