#pragma once

// The chosen shop's settings. Its members arrive with the shop records.
struct ShopMetadataModel {
    friend bool operator==(const ShopMetadataModel&, const ShopMetadataModel&) = default;
};
