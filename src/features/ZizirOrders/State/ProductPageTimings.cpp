/*
 * Builds the waits with their header defaults and keeps them alive throughout.
 */
#include "ProductPageTimings.h"

const Provider<ProductPageTimings> productPageTimingsProvider{
    "productPageTimings", [](ProviderContainer &) { return std::make_unique<ProductPageTimings>(); },
    ProviderLifetime::KeepAlive};

#include "moc_ProductPageTimings.cpp"
