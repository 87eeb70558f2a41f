// salvora2: parses the command line and runs the game.
#include <iostream>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "app/RunnerOptions.h"

// Parses the arguments, then picks one outcome: a bad command line goes to the error stream with
// exit code 2, help comes before version when both are given, and anything else runs the game.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::ParseArguments(args);
    if (!parsed.ok()) {
        std::cerr << app::UsageError(parsed.error);
        return app::kExitBadArguments;
    }
    if (parsed.options.help) {
        std::cout << app::Usage();
        return app::kExitOk;
    }
    if (parsed.options.version) {
        std::cout << app::VersionLine();
        return app::kExitOk;
    }
    return app::RunGame(parsed.options);
}
