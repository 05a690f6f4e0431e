/*
 * Turns the command line into an Options value with CLI11, or into an exit status when the program
 * should not go on.
 */
#include "app/main/Options.h"

#include <CLI/CLI.hpp>

#include "frame/settings/AppSettings.h"

std::variant<Options, int> Options::Parse(int argc, char** argv) {
    Options options;
    bool buildOnly = false;
    CLI::App parser("Tireless, an idle role-playing game.", "./play");
    parser.set_version_flag("--version", AppSettings::Version());
    parser.add_option("--data-dir", options.dataFolder, "Keep the player's files in this folder")->type_name("DIR");
    auto* server = parser.add_option("--server", options.server, "Play on a shared server, not the embedded backend");
    server->type_name("URL");
    parser.add_option("--server-ca", options.serverAuthority, "Also trust the certificates in this PEM file")
        ->type_name("FILE")
        ->needs(server);
    // Other values are refused here, which lets the caller take anything but "en" as Korean.
    parser.add_option("--language", options.language, "The language of the texts")->check(CLI::IsMember({"ko", "en"}));
    parser.add_option("--set", options.settings, "Change one of the values of settings.conf")->type_name("NAME=VALUE");
    parser.add_flag("--build-only", buildOnly, "Install and build, but do not start");
    parser.footer(
        "To run the seasonal event, move its two ends (UTC) into the future:\n"
        "  ./play --set 'event_end=2030/01/31 14:59:59' --set 'event_shop_end=2030/02/07 14:59:59'\n"
        "or put the same two lines into a settings.conf in the data folder.");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& outcome) {
        // CLI11 also throws for --help and --version; exit() prints the matching text and returns
        // 0 for those, and an error's own code otherwise.
        return parser.exit(outcome);
    }
    // Reached after a successful parse, so a wrong option still fails with --build-only.
    if (buildOnly) return 0;
    return options;
}
