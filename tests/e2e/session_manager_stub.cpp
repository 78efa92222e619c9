// A session manager of the X session management protocol, just enough for one client: it
// prints its SESSION_MANAGER address, reports what the client does, and on a command from stdin
// asks the client to save itself for a log-off and then either cancels the log-off or tells the
// client to die. Every line it prints is one event:
//   address <network ids>   listening (first line)
//   registered              the client has connected and registered
//   saved                   the client has answered a save request
//   cancelled | died        the log-off was cancelled, or the client was told to die
//   closed                  the client has closed its connection
// Commands, one per line: "logoff-cancel", "logoff".
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

SmsConn client = nullptr;
IceConn clientIce = nullptr;
bool awaitingSave = false;
std::string afterSave;  // "logoff-cancel" or "logoff"

void Report(const char* event) {
    std::printf("%s\n", event);
    std::fflush(stdout);
}

Bool AnyLocalHost(char*) { return True; }  // no authentication: the test's own user connects

Status RegisterClient(SmsConn connection, SmPointer, char*) {
    char* id = SmsGenerateClientID(connection);
    const Status status = SmsRegisterClientReply(connection, id);
    std::free(id);
    Report("registered");
    return status;
}

void InteractRequest(SmsConn connection, SmPointer, int) { SmsInteract(connection); }
void InteractDone(SmsConn, SmPointer, Bool) {}
void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}
void SaveYourselfPhase2Request(SmsConn connection, SmPointer) { SmsSaveYourselfPhase2(connection); }

void SaveYourselfDone(SmsConn connection, SmPointer, Bool) {
    if (!awaitingSave) {
        return;
    }
    awaitingSave = false;
    Report("saved");
    if (afterSave == "logoff") {
        SmsDie(connection);
        Report("died");
    } else {
        SmsShutdownCancelled(connection);
        Report("cancelled");
    }
}

void DropClient() {
    if (client) {
        SmsCleanUp(client);
    }
    IceSetShutdownNegotiation(clientIce, False);
    IceCloseConnection(clientIce);
    client = nullptr;
    clientIce = nullptr;
    Report("closed");
}

void CloseConnection(SmsConn, SmPointer, int count, char** reasons) {
    SmFreeReasons(count, reasons);
    DropClient();
}

void SetProperties(SmsConn, SmPointer, int count, SmProp** properties) {
    for (int i = 0; i < count; ++i) {
        SmFreeProperty(properties[i]);
    }
    std::free(properties);
}

void DeleteProperties(SmsConn, SmPointer, int count, char** names) {
    for (int i = 0; i < count; ++i) {
        std::free(names[i]);
    }
    std::free(names);
}

void GetProperties(SmsConn connection, SmPointer) { SmsReturnProperties(connection, 0, nullptr); }

Status NewClient(SmsConn connection, SmPointer, unsigned long* mask, SmsCallbacks* callbacks, char**) {
    client = connection;
    std::memset(callbacks, 0, sizeof *callbacks);
    callbacks->register_client.callback = RegisterClient;
    callbacks->interact_request.callback = InteractRequest;
    callbacks->interact_done.callback = InteractDone;
    callbacks->save_yourself_request.callback = SaveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = SaveYourselfPhase2Request;
    callbacks->save_yourself_done.callback = SaveYourselfDone;
    callbacks->close_connection.callback = CloseConnection;
    callbacks->set_properties.callback = SetProperties;
    callbacks->delete_properties.callback = DeleteProperties;
    callbacks->get_properties.callback = GetProperties;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
            SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
            SmsGetPropertiesProcMask;
    return 1;
}

void Command(const std::string& line) {
    if (!client || (line != "logoff" && line != "logoff-cancel")) {
        std::fprintf(stderr, "session_manager_stub: cannot do \"%s\" now\n", line.c_str());
        return;
    }
    afterSave = line;
    awaitingSave = true;
    SmsSaveYourself(client, SmSaveBoth, True, SmInteractStyleAny, False);
}

}  // namespace

int main() {
    // A client that goes away is an I/O error on its connection; the default handler would
    // end the session manager with it.
    IceSetIOErrorHandler([](IceConn) {});
    char error[256] = "";
    if (!SmsInitialize("duzuverezur-tests", "1.0", NewClient, nullptr, AnyLocalHost, sizeof error, error)) {
        std::fprintf(stderr, "session_manager_stub: %s\n", error);
        return 1;
    }
    int listenCount = 0;
    IceListenObj* listeners = nullptr;
    if (!IceListenForConnections(&listenCount, &listeners, sizeof error, error)) {
        std::fprintf(stderr, "session_manager_stub: %s\n", error);
        return 1;
    }
    for (int i = 0; i < listenCount; ++i) {
        IceSetHostBasedAuthProc(listeners[i], AnyLocalHost);
    }
    char* address = IceComposeNetworkIdList(listenCount, listeners);
    std::printf("address %s\n", address);
    std::fflush(stdout);
    std::free(address);

    std::string pending;
    for (;;) {
        std::vector<pollfd> fds{{STDIN_FILENO, POLLIN, 0}};
        for (int i = 0; i < listenCount; ++i) {
            fds.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
        }
        if (clientIce) {
            fds.push_back({IceConnectionNumber(clientIce), POLLIN, 0});
        }
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            return 1;
        }
        if (fds[0].revents & (POLLIN | POLLHUP)) {
            char buffer[256];
            const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (got <= 0) {
                return 0;  // the test has finished with us
            }
            pending.append(buffer, static_cast<std::size_t>(got));
            for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
                Command(pending.substr(0, end));
            }
        }
        for (int i = 0; i < listenCount; ++i) {
            if (fds[1 + static_cast<std::size_t>(i)].revents & POLLIN) {
                IceAcceptStatus status;
                IceConn accepted = IceAcceptConnection(listeners[i], &status);
                if (accepted && status == IceAcceptSuccess) {
                    clientIce = accepted;
                }
            }
        }
        if (clientIce && fds.size() > 1 + static_cast<std::size_t>(listenCount) &&
            (fds.back().revents & (POLLIN | POLLHUP))) {
            if (IceProcessMessages(clientIce, nullptr, nullptr) == IceProcessMessagesIOError) {
                DropClient();
            }
        }
    }
}
