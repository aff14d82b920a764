#include "LoadRun.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// tramble-services-load --port N [--host H] [--connections C] [--seconds S]
//                       [--players P] [--post-percent X] [--rate R] [--label NAME]
int main(int argc, char **argv)
{
    LoadOptions options;
    std::string label = "run";
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string name = argv[i];
        const char *value = argv[i + 1];
        if (name == "--host")
            options.host = value;
        else if (name == "--port")
            options.port = std::atoi(value);
        else if (name == "--connections")
            options.connections = std::max(1, std::atoi(value));
        else if (name == "--seconds")
            options.seconds = std::atof(value);
        else if (name == "--players")
            options.players = std::max(1, std::atoi(value));
        else if (name == "--post-percent")
            options.postPercent = std::clamp(std::atoi(value), 0, 90);
        else if (name == "--rate")
            options.rate = std::max(0.0, std::atof(value));
        else if (name == "--label")
            label = value;
        else {
            std::fprintf(stderr, "unknown option %s\n", name.c_str());
            return 2;
        }
    }
    LoadResult result = LoadRun::Run(options);
    double rate = result.seconds > 0 ? static_cast<double>(result.requests) / result.seconds : 0;
    std::printf("%-22s %8.0f req/s  p50 %6.2f ms  p99 %6.2f ms  max %7.2f ms  requests %llu  failures %llu "
                "(%d connections, %d%% posts, %.0f s)\n",
                label.c_str(), rate, result.Percentile(50), result.Percentile(99),
                result.latenciesMs.empty() ? 0.0 : result.latenciesMs.back(),
                static_cast<unsigned long long>(result.requests), static_cast<unsigned long long>(result.failures),
                options.connections, options.postPercent, options.seconds);
    return result.failures == 0 && result.requests > 0 ? 0 : 1;
}
