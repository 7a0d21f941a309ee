#include "scenario/scenario.hpp"

namespace titik {

std::vector<std::string> scenarioArguments(std::string_view line) {
    std::vector<std::string> args;
    std::size_t i = 0;
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (i < line.size() && blank(line[i])) ++i;
    if (i == line.size() || line[i] == '#') return args;
    while (i < line.size()) {
        if (blank(line[i])) {
            ++i;
            continue;
        }
        std::string arg;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    arg += line[i++];
                } else {
                    arg += c;
                }
            }
            if (!closed) throw ScenarioSyntaxError("a quoted argument is not closed");
            if (i < line.size() && !blank(line[i])) {
                throw ScenarioSyntaxError("a quoted argument runs into the next one");
            }
        } else {
            while (i < line.size() && !blank(line[i])) {
                if (line[i] == '"') throw ScenarioSyntaxError("a quote inside an argument");
                arg += line[i++];
            }
        }
        args.push_back(std::move(arg));
    }
    return args;
}

}  // namespace titik
