/*
 * Passes the arguments, without the program name, to ServiceProgram and returns its result.
 */
#include "services/app/ServiceProgram.h"

int main(int argc, char** argv) {
  return services::ServiceProgram::Run(std::vector<std::string>(argv + 1, argv + argc));
}
