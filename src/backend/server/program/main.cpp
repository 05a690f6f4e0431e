/*
 * Fills the server's options from the command line and serves until told to stop. The exit code is
 * 0 after an orderly stop, and 1 when an exception ends the server, whose message is logged.
 */
#include <CLI/CLI.hpp>

#include "backend/server/Server.h"
#include "engine/Log.h"

int main(int argc, char** argv) {
    backend::ServerOptions options;
    CLI::App app("The shared server of Tireless.");
    // Must come before the options, because only those added later inherit it. The help then shows
    // the defaults that ServerOptions holds.
    app.option_defaults()->always_capture_default();
    // The environment variable counts only when the option is not on the command line.
    app.add_option("--database", options.service.database, "An SQLite file or a postgresql:// address")
        ->envname("TIRELESS_DATABASE");
    app.add_option("--address", options.address, "The IP address to listen on");
    app.add_option("--port", options.port, "The port to listen on; 0 takes a free one");
    auto* certificate = app.add_option("--certificate", options.certificate, "The TLS certificate chain, in PEM");
    auto* key = app.add_option("--key", options.privateKey, "The certificate's private key, in PEM");
    // Each needs the other, so a certificate or a key given alone is refused before the server
    // starts.
    certificate->check(CLI::ExistingFile)->needs(key);
    key->check(CLI::ExistingFile)->needs(certificate);
    app.add_option("--patches", options.patchFolder,
                   "The folder of patch files; by default \"patches\" beside the database");
    app.add_option("--connections", options.service.threads, "Connections to PostgreSQL")->check(CLI::Range(1, 64));
    app.add_option("--players-per-address", options.service.playersPerAddress,
                   "How many players may share one network address")
        ->check(CLI::Range(1, 1'000'000));
    app.add_option("--timeout", options.timeoutSeconds, "Seconds after which an idle or slow connection is closed")
        ->check(CLI::Range(1, 3600));
    app.add_option("--title-id", options.service.titleId, "The title id that games must name");
    app.add_option("--chat-app-id", options.service.chatAppId, "The chat application id that games must name");
    // This macro returns from main by itself, for a bad option as well as for the help.
    CLI11_PARSE(app, argc, argv);

    try {
        backend::RunServer(options);
        return 0;
    } catch (const std::exception& exception) {
        Log::Error(exception.what());
        return 1;
    }
}
