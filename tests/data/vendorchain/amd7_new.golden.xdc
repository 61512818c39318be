## Pins of the 7-series test board (hand-written)
create_clock -period 10.000 -name sys [get_ports sys_clk]
create_clock -period 6.734 -name pix [get_ports {pixel}]

set_property -dict { PACKAGE_PIN B3  IOSTANDARD LVCMOS33 } [get_ports sys_clk]
set_property -dict { PACKAGE_PIN B5  IOSTANDARD LVCMOS33 } [get_ports pixel]; # camera pixel clock
set_property PACKAGE_PIN C2 [get_ports {led[0]}]
set_property PACKAGE_PIN   A1 [get_ports { led[1] }]
set_property PACKAGE_PIN D4 [get_ports rx_p]
set_property PACKAGE_PIN D5 [get_ports rx_n]
set_property PACKAGE_PIN E1 [get_ports dbg]
set_property PACKAGE_PIN A2 [get_ports "uart_tx"]
set_property IOSTANDARD LVCMOS33 [get_ports {led[0]}]
set_property IOSTANDARD LVCMOS33 [get_ports {led[1]}]
set_property IOSTANDARD LVDS [get_ports rx_p]
set_property IOSTANDARD LVDS [get_ports rx_n]
set_property IOSTANDARD LVCMOS18 [get_ports dbg]
set_property IOSTANDARD LVCMOS33 [get_ports uart_tx]
