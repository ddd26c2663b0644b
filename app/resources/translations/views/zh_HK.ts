<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_HK" sourcelanguage="zh_CN">
<context>
    <name>PastDayAttentionWgt</name>
    <message>
        <source>注意力报告</source>
        <translation>注意力報告</translation>
    </message>
    <message>
        <source>在过去一周里，你的注意力水平良好。</source>
        <translation>在過去一週裡，你的注意力水平良好。</translation>
    </message>
    <message>
        <source>过去7天</source>
        <translation>過去7天</translation>
    </message>
    <message>
        <source> 过去30天</source>
        <translation>過去30天</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>以上資訊僅供參考，並非醫療建議，請始終諮詢醫生或其他合資格的專業人士</translation>
    </message>
    <message>
        <source>week</source>
        <translation>7天</translation>
    </message>
    <message>
        <source>month</source>
        <translation>30天</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>暫無數據</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>優秀</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>較差</translation>
    </message>
    <message>
        <source>In the past %1, your attention level was %2. </source>
        <comment>excellent</comment>
        <translation>過去%1，你的注意力水平%2。</translation>
    </message>
    <message>
        <source>In the past %1, your attention level was %2. </source>
        <comment>good</comment>
        <translation>過去%1，你的注意力水平%2。</translation>
    </message>
    <message>
        <source>In the past %1, your attention level was %2. </source>
        <comment>poor</comment>
        <translation>過去%1，你的注意力水平%2。</translation>
    </message>
    <message>
        <source>excellent</source>
        <translation>優秀</translation>
    </message>
    <message>
        <source>good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>poor</source>
        <translation>較差</translation>
    </message>
    <message>
        <source>You were focused on your work or studies most of the time. </source>
        <translation>大部分時間你都專注於工作或學習。</translation>
    </message>
    <message>
        <source>You could stay focused on your work or studies most of the time. Keep it up. </source>
        <translation>大部分時間你都能專注於工作或學習，請繼續保持。</translation>
    </message>
    <message>
        <source>You were unable to concentrate on your study or work most of the time. Please improve your concentration. </source>
        <translation>大部分時間你都無法專注於學習或工作，請提高專注力。</translation>
    </message>
    <message>
        <source>When we are focused, we can complete our tasks more quicklyand with fewer mistakes. Our productivityand quality of work increases! Train our minds to be more disciplinedand stay focused. Take breaks to rest can give us the concentration we need when we return to our task. </source>
        <translation>專注時，我們能更快地完成任務，出錯也更少，工作效率和質素都會提高！訓練自己更加自律、保持專注。適時休息，回到任務時才能重新集中注意力。</translation>
    </message>
</context>
<context>
    <name>PastDayDistanceWgt</name>
    <message>
        <source>坐姿距离报告</source>
        <translation>坐姿距離報告</translation>
    </message>
    <message>
        <source>在过去一周里，你的平均观看距离为45cm。</source>
        <translation>在過去一週裡，你的平均觀看距離為45厘米。</translation>
    </message>
    <message>
        <source>过去7天</source>
        <translation>過去7天</translation>
    </message>
    <message>
        <source> 过去30天</source>
        <translation>過去30天</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>以上資訊僅供參考，並非醫療建議，請始終諮詢醫生或其他合資格的專業人士</translation>
    </message>
    <message>
        <source>week</source>
        <translation>7天</translation>
    </message>
    <message>
        <source>month</source>
        <translation>30天</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>暫無數據</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>優秀</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>較差</translation>
    </message>
    <message>
        <source>%1cm</source>
        <translation>%1厘米</translation>
    </message>
    <message>
        <source>In the past %1, your average viewing distance was %2. </source>
        <translation>過去%1，你的平均觀看距離為%2。</translation>
    </message>
    <message>
        <source>%1 viewing distance. Keep it up. </source>
        <comment>No Keep it up</comment>
        <translation>觀看距離%1，請繼續保持。</translation>
    </message>
    <message>
        <source>Excellent</source>
        <comment>very good</comment>
        <translation>非常好</translation>
    </message>
    <message>
        <source>%1 viewing distance, please keep it up! </source>
        <comment>No Keep it up</comment>
        <translation>觀看距離%1，請繼續保持！</translation>
    </message>
    <message>
        <source>Good</source>
        <comment>promptStr</comment>
        <translation>良好</translation>
    </message>
    <message>
        <source>You were often %1 to the screen(&lt; 40cm). </source>
        <translation>你經常離螢幕%1（不足40厘米）。</translation>
    </message>
    <message>
        <source>too close</source>
        <translation>太近</translation>
    </message>
    <message>
        <source>Based on ISO 9241-306:2018(E), the minimum safe viewing distance is 30cm and officially recommended viewing distance is 40cm. Sitting too close to the screen can harm your eyesight.</source>
        <translation>根據ISO 9241-306:2018(E)，最小安全觀看距離為30厘米，官方建議的觀看距離為40厘米。離螢幕太近會損害視力。</translation>
    </message>
</context>
<context>
    <name>PastDayGradeBar</name>
    <message>
        <source>Poor sitting posture:%1%
sit askew:%2%
Body tilted:%3%
slouch your shoulders:%4%</source>
        <translation>不良坐姿：%1%
歪頭：%2%
身體前傾：%3%
肩膀歪斜：%4%</translation>
    </message>
</context>
<context>
    <name>PastDayPostureWgt</name>
    <message>
        <source>健康坐姿报告</source>
        <translation>健康坐姿報告</translation>
    </message>
    <message>
        <source>在过去一周里，你的坐姿总体良好。</source>
        <translation>在過去一週裡，你的坐姿總體良好。</translation>
    </message>
    <message>
        <source>过去7天</source>
        <translation>過去7天</translation>
    </message>
    <message>
        <source> 过去30天</source>
        <translation>過去30天</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>以上資訊僅供參考，並非醫療建議，請始終諮詢醫生或其他合資格的專業人士</translation>
    </message>
    <message>
        <source>week</source>
        <translation>7天</translation>
    </message>
    <message>
        <source>month</source>
        <translation>30天</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>暫無數據</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>優秀</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>較差</translation>
    </message>
    <message>
        <source>In the past %1, you had sat up %2. %3</source>
        <translation>過去%1，你大多%2。%3</translation>
    </message>
    <message>
        <source>straight</source>
        <translation>坐得端正</translation>
    </message>
    <message>
        <source>with your body slanted</source>
        <translation>身體前傾</translation>
    </message>
    <message>
        <source>with your shoulders slouched</source>
        <translation>肩膀歪斜</translation>
    </message>
    <message>
        <source>with your head tilted</source>
        <translation>頭部歪斜</translation>
    </message>
    <message>
        <source>Your sitting posture is generally %1, Keep it up. </source>
        <comment>excellent</comment>
        <translation>你的坐姿總體%1，請繼續保持。</translation>
    </message>
    <message>
        <source>very good</source>
        <translation>非常好</translation>
    </message>
    <message>
        <source>Your sitting posture is generally %1. Keep it up. </source>
        <comment>good</comment>
        <translation>你的坐姿總體%1，請繼續保持。</translation>
    </message>
    <message>
        <source>good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Your sitting posture is generally %1. Please adjust your posture and sit up straight. </source>
        <translation>你的坐姿總體%1，請調整坐姿，坐直身體。</translation>
    </message>
    <message>
        <source>poor</source>
        <translation>較差</translation>
    </message>
    <message>
        <source>Try to maintain your head and neck in a straight line. A good sitting position is essential to promote a healthy back and spine.</source>
        <translation>盡量讓頭部和頸部保持在一條直線上。良好的坐姿對背部和脊椎的健康至關重要。</translation>
    </message>
</context>
</TS>
