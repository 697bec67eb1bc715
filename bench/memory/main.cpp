// The history's memory given back, as a program of the Windows builds (run under wine).
#include <iostream>

#include "HistoryMemory.h"

int main() {
  bench::PrintHistoryMemory(std::cout);
  return 0;
}
