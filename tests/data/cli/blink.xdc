## The blink_uart pins on a Vivado part, for the pinsync-cli tests
set_property -dict { PACKAGE_PIN 23 IOSTANDARD LVCMOS33 } [get_ports clk]
set_property PACKAGE_PIN 87 [get_ports led0]
set_property PACKAGE_PIN 86 [get_ports {led1}]
set_property IOSTANDARD LVCMOS33 [get_ports {led0 led1}]
set_property PACKAGE_PIN 114 [get_ports uart_tx] ;# to the header's RX
set_property IOSTANDARD LVCMOS33 [get_ports uart_tx]
set_property PACKAGE_PIN 115 [get_ports uart_rx]
set_property IOSTANDARD LVCMOS25 [get_ports uart_rx]
set_property PACKAGE_PIN 88 [get_ports key0]
set_property PULLUP true [get_ports key0]
