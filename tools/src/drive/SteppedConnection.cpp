/*
 * Makes a network connection whose Poll holds the frame until every call sent so far is answered.
 * Send counts the open calls and queues their answers, and Poll delivers the queue once the count
 * is back at zero.
 */
#include "drive/SteppedConnection.h"

#include "drive/TestWindow.h"
#include "platform/network/NetworkConnection.h"

namespace {

class SteppedConnection : public NetworkConnection {
public:
    using NetworkConnection::NetworkConnection;

    void Send(backend::Request request, AnswerHandler handler) override {
        ++_unanswered;
        NetworkConnection::Send(std::move(request), [this, handler = std::move(handler)](std::string answer) {
            --_unanswered;
            _answers.push_back([handler, answer = std::move(answer)] { handler(answer); });
        });
    }

    void Poll() override {
        // Idles at least once even with no call open, so each frame takes some real time.
        do {
            TestWindow::Get().Idle();
            NetworkConnection::Poll();
        } while (_unanswered > 0);
        // The list is emptied before delivery, because a handler may send again and so add to it
        // during the loop.
        for (const auto& deliver : std::exchange(_answers, {})) deliver();
    }

private:
    int _unanswered = 0;
    std::vector<std::function<void()>> _answers;
};

}  // namespace

std::unique_ptr<backend::Connection> ConnectStepped(const std::string& url,
                                                    std::optional<std::chrono::milliseconds> callDeadline) {
    return std::make_unique<SteppedConnection>(url, "", callDeadline.value_or(NetworkConnection::CallDeadline));
}
