## Pins of the swap review board (hand-written)
set_property PACKAGE_PIN 2 [get_ports btn]
set_property -dict { PACKAGE_PIN 6  IOSTANDARD LVCMOS33 } [get_ports { led[0] }]; # status LED
set_property PACKAGE_PIN 5 [get_ports {led[1]}]
set_property PACKAGE_PIN 9 [get_ports uart_rx]
set_property PACKAGE_PIN   23 [get_ports clk] ;# the clock
set_property PACKAGE_PIN 18 [get_ports "spi_cs"]
set_property IOSTANDARD LVCMOS25 [get_ports spi_cs]
