#pragma once

#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include "backend/server/Site.h"

// A session keeps itself alive through its pending operations, and ends when it has none.
namespace backend {

namespace asio = boost::asio;
namespace beast = boost::beast;

using PlainStream = beast::tcp_stream;
using TlsStream = asio::ssl::stream<PlainStream>;
using BeastRequest = beast::http::request<beast::http::string_body>;

/// Without a TLS context it speaks plain HTTP.
void ServeHttp(Site& site, asio::ip::tcp::socket socket, asio::ssl::context* tls, Admissions::Ticket ticket);

void ServeChat(Site& site, PlainStream stream, const BeastRequest& upgrade, Admissions::Ticket ticket);
void ServeChat(Site& site, TlsStream stream, const BeastRequest& upgrade, Admissions::Ticket ticket);

}  // namespace backend
